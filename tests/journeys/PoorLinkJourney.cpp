/*
 * Starts the game over a set of poor networks and expects the menu each time, with no message and
 * no content trouble in the log. A row of the table sets up the link, the content host or the
 * login payload before the launch, may interfere on the way, and may check at the end that the
 * link really was that poor. The fixture opens these parts to the table's functions, and one
 * parameterised test runs all the rows.
 */
#include <QRandomGenerator>

#include "Journey.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"

using standin::Link;

// Declared ahead because the two types need each other: the row's functions take the fixture, and
// the fixture takes the row as its parameter.
class PoorLinkJourney;

namespace {

// One row of the table. The test calls cause without a check, so it must be set; the other two
// functions may stay empty.
struct PoorLink {
  const char* name;
  std::function<void(PoorLinkJourney&)> cause;
  // Between the launch and the menu.
  std::function<void(PoorLinkJourney&)> meanwhile = {};
  // Once at the menu, with the seconds that the start took: that the link was as poor as it says.
  std::function<void(PoorLinkJourney&, double)> check = {};
};

// GoogleTest finds this by the argument's namespace, and the suite's names are built from it. A
// row's name must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const PoorLink& link, std::ostream* out) { *out << link.name; }

constexpr qint64 kilobyte = 1024;

}  // namespace

// A network that is poor but honest: slow, shared, late or stalled for a while. The first start reaches the
// menu on each, with no message.
class PoorLinkJourney : public Journey, public testing::WithParamInterface<PoorLink> {
 public:
  using Driver::WaitUntil;
  using Journey::Run;

  Link& link = standIn.web.link;
  standin::ContentHost& content = standIn.content;

  // The login payload grows by that much noise, which stays as large once compressed, and goes at that rate.
  void PadPayload(qsizetype bytes, qint64 bytesPerSecond = 0) {
    QByteArray noise(bytes, 0);
    QRandomGenerator random(1);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / sizeof(quint32));
    standIn.server.Intercept("InitialData", {}, [=, this](standin::GameServer::Delivery& payload) {
      payload.params.PutText("padding", QString::fromLatin1(noise.toBase64()));
      payload.bytesPerSecond = bytesPerSecond;
      // Stamped when the delivery is intercepted, not when it has arrived; PayloadIsOnItsWay and
      // SincePayload count from here.
      payloadSentAt = Clock::Time();
    });
  }

  // Hosts that send each file on to the content host.
  void AddMirrors(int count) {
    for (int i = 0; i < count; ++i) {
      // Held by pointer, so a server stays where it is when the vector grows.
      auto& mirror = *mirrors.emplace_back(std::make_unique<standin::WebServer>(
          0, [this](const QString& complaint) { standIn.Complain(complaint); }));
      mirror.RedirectEverythingTo(standIn.content.url);
      standIn.content.mirrors.append(mirror.Url(""));
    }
  }

  bool PayloadIsOnItsWay() const { return payloadSentAt.has_value(); }
  // Gives 0 until the payload is sent, so a condition such as "more than 15 seconds" cannot come
  // true too early.
  double SincePayload() const { return payloadSentAt ? Clock::Time() - *payloadSentAt : 0; }

  std::vector<std::unique_ptr<standin::WebServer>> mirrors;

 private:
  std::optional<double> payloadSentAt;
};

namespace {

void StallOnce(Link& link, std::function<bool()> when) {
  link.stallWhen = std::move(when);
  link.stallSeconds = 40;
}

// An empty stallWhen is the sign that the stall was used; one still set means that its condition
// never came true during the start.
auto Stalled = [](PoorLinkJourney& journey, double) {
  EXPECT_FALSE(journey.link.stallWhen) << "no stall came";
};

const PoorLink links[] = {
    {"OneLinkOf11KBsForEverything",
     [](PoorLinkJourney& journey) {
       journey.link.sharedBytesPerSecond = 11 * kilobyte;
       journey.link.delaySeconds = 0.9;
       journey.content.largePictures = 20;
     },
     {},
     [](PoorLinkJourney&, double seconds) { EXPECT_GT(seconds, 150); }},
    {"AStallOf40sInTheDownload",
     [](PoorLinkJourney& journey) {
       StallOnce(journey.link, [&content = journey.content] { return content.filesServed >= 10; });
     },
     {},
     Stalled},
    {"AStallOf40sInTheLoginPayload",
     [](PoorLinkJourney& journey) {
       journey.PadPayload(300 * kilobyte);
       journey.link.bytesPerSecondEach = 10 * kilobyte;
       // 300 KB at 10 KB/s take about 30 seconds, so the stall falls near the middle of the
       // payload.
       StallOnce(journey.link, [&journey] { return journey.SincePayload() > 15; });
     },
     {},
     Stalled},
    {"WebAnswersBegin25sLateAndSoDoesEachGameMessage",
     [](PoorLinkJourney& journey) {
       journey.link.delaySeconds = 25;
       journey.link.bytesPerSecondEach = 10 * kilobyte;
       // The route's own limit is shorter, and its host another.
       journey.link.webPaths = "/content/";
       journey.content.largePictures = 20;
       // A picture of 150 KB takes 15 seconds at 10 KB/s, after the 25 seconds of delay.
       journey.content.largePictureSize = 150 * kilobyte;
     }},
    {"FourMirrorsRedirectToOneHostOf4KBsAConnection",
     [](PoorLinkJourney& journey) {
       journey.AddMirrors(4);
       journey.link.bytesPerSecondEach = 4 * kilobyte;
       journey.link.webPaths = "/content/";
       journey.link.game = false;
       journey.content.largePictures = 20;
     },
     {},
     [](PoorLinkJourney& journey, double) {
       // Without this the start could pass by going straight to the content host and past the
       // mirrors.
       for (const auto& mirror : journey.mirrors) EXPECT_FALSE(mirror->Received("/").empty());
     }},
    {"AMegabytePayloadAt4KBs",
     [](PoorLinkJourney& journey) { journey.PadPayload(1024 * kilobyte, 4 * kilobyte); }},
    {"A3GLink",
     [](PoorLinkJourney& journey) {
       journey.link.sharedBytesPerSecond = 48 * kilobyte;
       journey.link.delaySeconds = 0.3;
     }},
    {"MinimisedForMinutesInTheMiddleOfAStep",
     [](PoorLinkJourney& journey) { journey.PadPayload(300 * kilobyte, 3 * kilobyte); },
     [](PoorLinkJourney& journey) {
       // 300 KB at 3 KB/s take about 100 seconds, so a pause 20 seconds after the payload sets out
       // finds it still under way. The clock jumps while the game is paused, as it would for a
       // player who left it in the background.
       journey.WaitUntil("the payload is on its way", [&] { return journey.PayloadIsOnItsWay(); });
       journey.Run(20);
       Application::SetPaused(true);
       Clock::Skip(std::chrono::minutes(10));
       Application::SetPaused(false);
     }},
};

}  // namespace

TEST_P(PoorLinkJourney, TheFirstStartReachesTheMenuWithNoMessage) {
  GetParam().cause(*this);
  const double launched = Clock::Time();
  LaunchAsReturningPlayer();
  if (GetParam().meanwhile) GetParam().meanwhile(*this);
  // Puts the picture in the middle of the download. The long limits here and below are in seconds
  // and leave room for the slowest rows.
  WaitUntil(
      "the download goes on", [&] { return content.filesServed > 20; }, 10 * 60);
  Shot(QString("poor-link-") + GetParam().name);
  WaitForScene(SceneName::Menu, 15 * 60);
  EXPECT_FALSE(Shows("MessageDialog"));
  EXPECT_TRUE(LoggedLines().filter("[Content]").isEmpty())
      << LoggedLines().filter("[Content]").join('\n').toStdString();
  if (GetParam().check) GetParam().check(*this, Clock::Time() - launched);
}

INSTANTIATE_TEST_SUITE_P(All, PoorLinkJourney, testing::ValuesIn(links), testing::PrintToStringParamName());
