#include <QElapsedTimer>

#include "FloodHost.h"
#include "SilentHost.h"
#include "StageFixture.h"
#include "platform/http/Http.h"
#include "platform/network/Deadlines.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "standin/web/WebServer.h"

using standin::WebReply;

class HttpTest : public StageFixture {
 protected:
  HttpTest() {
    needsRealTime = [this] { return RequestsNeedRealTime(web) || (keepingUp && received < web.Dripped()); };
    web.Route("/drip/", [](const standin::WebRequest& request) {
      return WebReply{.body = QByteArray(request.rest.toInt(), 'x'), .dripSeconds = 1};
    });
  }

  // Asks for them all at once: each answer is "ok" or its error.
  void Ask(int count, int bytes, std::optional<double> timeoutSeconds) {
    for (int i = 0; i < count; ++i) Fetch(web.Url(QString("/drip/%1").arg(bytes)), timeoutSeconds);
  }

  QStringList Answers(int count, double seconds = 60) {
    WaitUntil(
        "every answer comes", [&] { return answers.size() == count; }, seconds);
    answers.sort();
    return std::exchange(answers, {});
  }

  Task Fetch(QString url, std::optional<double> timeoutSeconds, qint64 maxBytes = Http::largestAnswerBytes,
             std::map<QByteArray, QByteArray> headers = {}) {
    const Http::Response response =
        co_await Http::Get(this, {.url = url,
                                  .timeoutSeconds = timeoutSeconds,
                                  .headers = std::move(headers),
                                  .maxBytes = maxBytes,
                                  .onProgress = [this](qint64 bytes) { received = bytes; }});
    answers.append(response.Succeeded() ? "ok" : response.error);
    answerTimes.push_back(Clock::Time());
  }

  standin::WebServer web{0, [](const QString& complaint) { ADD_FAILURE() << complaint.toStdString(); }};
  QStringList answers;
  std::vector<double> answerTimes;
  // A steady pace is one that the client keeps up with on the stepped clock too.
  bool keepingUp = false;
  qint64 received = 0;
};

qint64 LargestReceiveBuffer() {
  QFile limits("/proc/sys/net/ipv4/tcp_rmem");
  return limits.open(QIODevice::ReadOnly)
             ? QString(limits.readAll()).split(QRegularExpression("\\s+")).value(2).toLongLong()
             : qint64(64) << 20;
}

constexpr auto tooSlow = "the answer is too slow";
constexpr auto tooLong = "the answer is too long";

TEST_F(HttpTest, TheCapHoldsTheWholeAnswerFromTheMomentThatItGoesToItsHost) {
  Ask(1, 12, 10);
  EXPECT_EQ(Answers(1), QStringList{tooSlow});

  // Qt asks six at a time of one host: the seventh waits its turn, and only then does its time run.
  Ask(7, 3, 5);
  EXPECT_EQ(Answers(7), QStringList(7, "ok"));
}

TEST_F(HttpTest, AnAnswerOnAPoorButHonestLinkCompletesAndOneBelowTheSlowestPaceEndsWithinAMinute) {
  constexpr qint64 kilobyte = 1024;
  constexpr double window = Deadlines::paceWindowSeconds;
  const struct {
    const char* name;
    WebReply reply;
    std::function<void(standin::Link&)> link;
    const char* answer;
    std::optional<double> endsAt = std::nullopt;  // none for one that completes
  } cases[] = {
      {"200 KB at 3 KB/s",
       {.body = QByteArray(200 * kilobyte, 'x'), .dripSeconds = 0.25, .dripBytes = 768},
       {},
       "ok"},
      {"150 KB that begins after 25 s, then goes at 10 KB/s",
       {.body = QByteArray(150 * kilobyte, 'x')},
       [](standin::Link& link) {
         link.delaySeconds = 25;
         link.bytesPerSecondEach = 10 * kilobyte;
       },
       "ok"},
      {"100 KB after a stall of 40 s",
       {.body = QByteArray(100 * kilobyte, 'x')},
       [](standin::Link& link) {
         link.stallWhen = [] { return true; };
         link.stallSeconds = 40;
       },
       "ok"},
      {"a byte a second", {.body = QByteArray(100, 'x'), .dripSeconds = 1}, {}, tooSlow, window},
      {"a byte every 5 s", {.body = QByteArray(100, 'x'), .dripSeconds = 5}, {}, tooSlow, window},
      {"a byte a second of no stated size",
       {.body = QByteArray(100, 'x'), .dripSeconds = 1, .statedSize = -1},
       {},
       tooSlow,
       window},
      {"a kilobyte of a megabyte, then nothing",
       {.body = QByteArray(kilobyte, 'x'),
        .dripSeconds = 1,
        .dripBytes = kilobyte,
        .statedSize = kilobyte * kilobyte},
       {},
       tooSlow,
       window},
      {"a kilobyte of a stated two gigabytes",
       {.body = QByteArray(kilobyte, 'x'),
        .dripSeconds = 1,
        .dripBytes = kilobyte,
        .statedSize = qint64(2) << 30},
       {},
       tooLong,
       0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    web.link.Heal();
    if (each.link) each.link(web.link);
    // First, since the client keeps up with all that was ever dripped.
    keepingUp = each.answer == std::string_view("ok") && each.reply.dripSeconds > 0;
    web.Route("/paced", [&](const standin::WebRequest&) { return each.reply; });
    const double start = Clock::Time();
    Fetch(web.Url("/paced"), std::nullopt);
    EXPECT_EQ(Answers(1, 100), QStringList{each.answer}) << answerTimes.back() - start;
    if (each.endsAt) EXPECT_NEAR(answerTimes.back() - start, *each.endsAt, 1);
  }
}

TEST_F(HttpTest, SixAnswersThatShareOneSlowLinkAllComplete) {
  web.link.sharedBytesPerSecond = 11 << 10;
  web.link.delaySeconds = 0.9;
  web.Route("/picture/",
            [](const standin::WebRequest&) { return WebReply{.body = QByteArray(100 << 10, 'x')}; });
  for (int i = 0; i < 6; ++i) Fetch(web.Url(QString("/picture/%1").arg(i)), std::nullopt);
  EXPECT_EQ(Answers(6, 120), QStringList(6, "ok"));
  // Each went at a sixth of the link.
  EXPECT_GT(answerTimes.front(), 50);
}

TEST_F(HttpTest, AnAnswerLongerThanItMayHoldEndsBeforeTheNetworkBringsMuchMore) {
  const struct {
    const char* name;
    std::optional<qint64> statedSize;
    qint64 maxBytes;
    int count;
  } cases[] = {
      {"40 MB stated", 40 << 20, Http::largestAnswerBytes, 1},
      {"no stated size", std::nullopt, Http::largestAnswerBytes, 1},
      {"six pictures of 8 KB that never end", std::nullopt, 8 << 10, 6},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const FloodHost host(each.statedSize);
    for (int i = 0; i < each.count; ++i) Fetch(host.Url("/endless"), std::nullopt, each.maxBytes);
    EXPECT_EQ(Answers(each.count), QStringList(each.count, tooLong));
    // Besides what the app may hold: what Qt reads ahead of it, and the sockets' buffers. The receiving one
    // grows, up to the kernel's limit, while the app reads a long body fast.
    const qint64 body = each.statedSize ? 0 : each.maxBytes;
    const qint64 grown = body > (1 << 20) ? LargestReceiveBuffer() : 0;
    EXPECT_LT(host.Sent() / each.count, body + grown + (8 << 20));
  }
}

TEST_F(HttpTest, EachHopOfARedirectWaitsItsTurnAtItsOwnHost) {
  // Four mirrors send every picture on to one host, which serves each connection at 4 KB/s.
  std::vector<std::unique_ptr<standin::WebServer>> mirrors;
  for (int i = 0; i < 4; ++i) {
    auto& mirror = *mirrors.emplace_back(std::make_unique<standin::WebServer>(
        0, [](const QString& complaint) { ADD_FAILURE() << complaint.toStdString(); }));
    mirror.RedirectEverythingTo(web.Url(""));
  }
  web.link.bytesPerSecondEach = 4 << 10;
  web.Route("/picture/",
            [](const standin::WebRequest&) { return WebReply{.body = QByteArray(100 << 10, 'x')}; });
  for (int i = 0; i < 24; ++i) {
    Fetch(mirrors[i % 4]->Url(QString("/picture/%1").arg(i)), std::nullopt, Http::largestAnswerBytes,
          {{"Authorization", "Bearer secret"}});
  }
  EXPECT_EQ(Answers(24, 4 * 30), QStringList(24, "ok"));
  // What proves who the app is, for one host, stays there.
  for (const auto& request : web.Received("/picture/"))
    EXPECT_FALSE(request.headers.contains("authorization"));
  EXPECT_EQ(mirrors[0]->Received("/picture/").front().headers.value("authorization"), "Bearer secret");

  // An answer that drips after the redirect is too slow, not a redirect that failed.
  web.link.Heal();
  Fetch(mirrors[0]->Url("/drip/100"), std::nullopt);
  EXPECT_EQ(Answers(1), QStringList{tooSlow});
}

TEST_F(HttpTest, AHostThatTakesNoConnectionEndsEachRequestAtItsCapOrItsWindow) {
  const SilentHost silent;
  // Six go at once, the seventh in its turn.
  const double start = Clock::Time();
  for (int i = 0; i < 7; ++i) Fetch(silent.Url("/capped"), 5);
  EXPECT_EQ(Answers(7, 2 * 5 + 1), QStringList(7, tooSlow));
  EXPECT_GE(answerTimes.back() - start, 2 * 5);

  const double uncapped = Clock::Time();
  QElapsedTimer real;
  real.start();
  Fetch(silent.Url("/uncapped"), std::nullopt);
  const QStringList answer = Answers(1, Deadlines::paceWindowSeconds + 1);
  ASSERT_EQ(answer.size(), 1);
  // On a busy machine Qt has given up on such a connect by itself after 30 s of real time, before the window
  // ends: that is a way out too.
  if (answer != QStringList{tooSlow} && real.elapsed() >= 30'000) return;
  EXPECT_EQ(answer, QStringList{tooSlow});
  EXPECT_GE(answerTimes.back() - uncapped, Deadlines::paceWindowSeconds);
}

TEST_F(HttpTest, APauseSpendsNoneOfTheDeadline) {
  Ask(1, 3, 5);
  Run(2.5);
  Application::SetPaused(true);
  Clock::Skip(std::chrono::hours(1));
  Application::SetPaused(false);
  EXPECT_EQ(Answers(1), QStringList{"ok"});
}
