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

  Task Fetch(QString url, std::optional<double> timeoutSeconds) {
    const Http::Response response = co_await Http::Get(
        this, {.url = url, .timeoutSeconds = timeoutSeconds, .onProgress = [this](qint64 bytes) {
                 received = bytes;
               }});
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

constexpr auto tooSlow = "the answer is too slow or too long";

TEST_F(HttpTest, TheCapHoldsTheWholeAnswerFromTheMomentThatItGoesToItsHost) {
  Ask(1, 12, 10);
  EXPECT_EQ(Answers(1), QStringList{tooSlow});

  // Qt asks six at a time of one host: the seventh waits its turn, and only then does its time run.
  Ask(7, 3, 5);
  EXPECT_EQ(Answers(7), QStringList(7, "ok"));
}

TEST_F(HttpTest, AnAnswerBelowTheSlowestPaceEndsAtTheGraceWhateverItsSize) {
  constexpr qint64 kilobyte = 1024;
  const struct {
    const char* name;
    WebReply reply;
    const char* answer;
  } cases[] = {
      {"200 KB at 3 KB/s",
       {.body = QByteArray(200 * kilobyte, 'x'), .dripSeconds = 0.25, .dripBytes = 768},
       "ok"},
      {"a byte a second", {.body = QByteArray(100, 'x'), .dripSeconds = 1}, tooSlow},
      {"a byte a second of no stated size",
       {.body = QByteArray(100, 'x'), .dripSeconds = 1, .statedSize = -1},
       tooSlow},
      {"a kilobyte of two gigabytes, then nothing",
       {.body = QByteArray(kilobyte, 'x'),
        .dripSeconds = 1,
        .dripBytes = kilobyte,
        .statedSize = qint64(2) << 30},
       tooSlow},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // First, since the client keeps up with all that was ever dripped.
    keepingUp = each.answer != tooSlow;
    web.Route("/paced", [&](const standin::WebRequest&) { return each.reply; });
    const double start = Clock::Time();
    Fetch(web.Url("/paced"), std::nullopt);
    EXPECT_EQ(Answers(1, 100), QStringList{each.answer}) << answerTimes.back() - start;
    if (each.answer == tooSlow) EXPECT_NEAR(answerTimes.back() - start, Deadlines::paceGraceSeconds + 0.5, 1);
  }
}

TEST_F(HttpTest, AHostThatTakesNoConnectionEndsEachRequestAtItsCapOrTheGrace) {
  const SilentHost silent;
  // Six go at once, the seventh in its turn.
  const double start = Clock::Time();
  for (int i = 0; i < 7; ++i) Fetch(silent.Url("/capped"), 5);
  EXPECT_EQ(Answers(7, 2 * 5 + 1), QStringList(7, tooSlow));
  EXPECT_GE(answerTimes.back() - start, 2 * 5);

  const double uncapped = Clock::Time();
  Fetch(silent.Url("/uncapped"), std::nullopt);
  EXPECT_EQ(Answers(1, Deadlines::paceGraceSeconds + 1), QStringList{tooSlow});
  EXPECT_GE(answerTimes.back() - uncapped, Deadlines::paceGraceSeconds);
}

TEST_F(HttpTest, APauseSpendsNoneOfTheDeadline) {
  Ask(1, 3, 5);
  Run(2.5);
  Application::SetPaused(true);
  Clock::Skip(std::chrono::hours(1));
  Application::SetPaused(false);
  EXPECT_EQ(Answers(1), QStringList{"ok"});
}
