#include <QElapsedTimer>
#include <QRandomGenerator>

#include "Journey.h"
#include "SilentHost.h"
#include "app/config/BuildSetting.h"
#include "app/link/SmartFoxManager.h"
#include "app/player/User.h"
#include "app/routing/RouterConfig.h"
#include "platform/http/Http.h"
#include "platform/network/Deadlines.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Space.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Picture.h"

using standin::StandIn;
using Action = SFSMessage::Action;
using testing::ElementsAre;

namespace {

constexpr auto noConnection = "لطفا از اتصال دستگاه خود به اینترنت مطمئن شوید.";
constexpr auto unexpectedError = "خطای غیر منتظره رخ داد";
constexpr auto downloadError = "در دانلود دیتا ها مشکلی پیش آمده";
constexpr auto reinstallWarning = "شما به حداکثر تعداد دفعات مجاز حذف و نصب رسیدید";
constexpr auto updateUrl = "https://store.example/dornel";

}  // namespace

class StartUpRefusalsJourney : public Journey {
 protected:
  // Returns the names in the order of this list, not in the order on screen, so expected lists
  // must keep to it.
  QStringList GateButtons() const {
    QStringList shown;
    for (const QString name : {"retry", "download", "link", "updateLog", "continue", "quit"}) {
      if (Shows("gate/" + name)) shown.append(name);
    }
    return shown;
  }

  // Half a second lets the panel settle before its picture is taken.
  void Look(const QString& name) {
    Run(0.5);
    Shot("refusal-" + name);
  }

  // The text's last line shows above the frame's corner ornaments.
  void ExpectClearOfTheCorners(const QString& name) {
    const double bottom = Screen::ShownRect(Wait(name)).bottom();
    int corners = 0;
    // Walks the whole item tree below the panel. It is a std::function because the lambda has to
    // call itself by name.
    std::function<void(const QQuickItem*)> visit = [&](const QQuickItem* item) {
      for (const QQuickItem* child : item->childItems()) {
        if (const auto* picture = qobject_cast<const Picture*>(child);
            picture && *picture->art == "ui/corner") {
          ++corners;
          // y grows downwards, so the text's bottom must not lie below the ornament's top, give or
          // take one unit.
          EXPECT_LE(bottom, Space::Bounds(picture).top() + 1);
        }
        visit(child);
      }
    };
    visit(Wait("moreInfo"));
    // Makes sure that both ornaments were found; with none found, the comparison above would never
    // have run.
    EXPECT_EQ(corners, 2);
  }

  void Mend() {
    standIn.route.answer = goodAnswer;
    standIn.route.down = false;
    standIn.route.drips = false;
    standIn.server.admission = {};
    standIn.server.ClearIntercepts();
    standIn.content.fault = standin::ContentHost::Fault::None;
    standIn.content.hiddenKeys.clear();
    standIn.content.faultyFile.clear();
    standIn.content.claimedSize = 0;
    standIn.web.link.Heal();
  }

  QJsonObject& answer = standIn.route.answer;
  const QJsonObject goodAnswer = answer;
};

TEST_F(StartUpRefusalsJourney, EachRouteAnswerThatStopsTheStartHasItsPanel) {
  // 5430 seconds are 1 hour, 30 minutes and 30 seconds. The panel shows whole minutes, so the
  // spare half minute keeps it at 1 hour 30 while the start takes its time.
  const QString until = QDateTime::fromMSecsSinceEpoch(ToUnixMillis(Clock::DeviceNow()), Qt::UTC)
                            .addSecs(5430)
                            .toString(Qt::ISODate);
  const QString defaultMaintenance = "سرور جهت عملیات بهبود و نگه داری به طور موقت در دسترس نیست.";
  const QString mustUpdate = "نسخه جدید بازی در دسترس است.\n برای ادامه بازی باید نسخه جدید رو نصب کنی.";
  // Each case pairs a route answer with the panel it must open. The bare variants leave out the
  // details: without a message the default maintenance text shows, an end time in the past adds no
  // duration, and a forced update without an address offers quitting instead of a download. Port
  // 70000 is refused because ports end at 65535. opens stays empty where the button opens no page.
  const struct {
    QString name;
    QString json;
    QString title;
    QString message;
    QStringList buttons;
    QString opens = {};
  } cases[] = {
      {"maintenance",
       R"({"errorCode": 5, "maintenance": {"message": "زود برمی‌گردیم", "until": ")" + until +
           "\"}}",
       "خطای سرور",
       "زود برمی‌گردیم\n مدت زمان تقریبی: 1 ساعت و 30 دقیقه",
       {"quit"}},
      {"maintenance-bare", R"({"errorCode": 5})", "خطای سرور", defaultMaintenance, {"quit"}},
      {"maintenance-overdue",
       R"({"errorCode": 5, "maintenance": {"until": "2020-01-01T00:00:00Z"}})",
       "خطای سرور",
       defaultMaintenance,
       {"quit"}},
      {"forced-update",
       R"({"errorCode": 4, "version": {"state": 3, "newVersionUrl": "https://store.example/dornel"}})",
       "به روزرسانی",
       mustUpdate,
       {"download"},
       updateUrl},
      {"forced-update-bare", R"({"errorCode": 4})", "به روزرسانی", mustUpdate, {"quit"}},
      {"empty-result", R"({"err": "empty_result"})", "قطع ارتباط", noConnection, {"retry"}},
      {"unknown-code", R"({"errorCode": 9})", "قطع ارتباط", noConnection, {"retry"}},
      {"no-port",
       R"({"errorCode": 0, "server": {"host": "127.0.0.1", "ports": []}})",
       "قطع ارتباط",
       noConnection,
       {"retry"}},
      {"port-past-16-bits",
       R"({"errorCode": 0, "server": {"host": "127.0.0.1", "ports": [70000]}})",
       "قطع ارتباط",
       noConnection,
       {"retry"}},
  };

  for (const auto& each : cases) {
    SCOPED_TRACE(each.name.toStdString());
    // Each case needs a fresh start, because the route is asked while the app launches. The opened
    // pages are cleared too, so that an earlier case's address is not counted here.
    Quit();
    openedUrls.clear();
    answer = QJsonDocument::fromJson(each.json.toUtf8()).object();
    LaunchAsReturningPlayer();
    Wait("gate");
    Look(each.name);
    EXPECT_EQ(Text("gate/title"), each.title);
    EXPECT_EQ(Text("gate/message"), each.message);
    EXPECT_EQ(GateButtons(), each.buttons);

    Tap("gate/" + each.buttons.first());
    // Tapping the first button must do one thing only: "quit" asks to leave, "download" opens the
    // address, and "retry" does neither of these.
    EXPECT_EQ(quitRequested, each.buttons.first() == "quit");
    EXPECT_EQ(openedUrls.join(' '), each.opens);
  }
  // None of the answers let the start get as far as a login.
  EXPECT_TRUE(standIn.server.logins.empty());
}

TEST_F(StartUpRefusalsJourney, AnOptionalUpdateComesBeforeAnAnnouncementThatShowsOnce) {
  // State 2 is the update that can be skipped, so the panel has a button to continue, unlike state
  // 3 in the forced case above.
  answer["version"] =
      QJsonObject{{"state", 2},
                  {"newVersionUrl", updateUrl},
                  {"updateLog", "• تاس‌های تازه\n• مسابقه‌های بیشتر"}};
  answer["announcement"] = QJsonObject{{"id", 7},
                                       {"title", "جشن یلدا"},
                                       {"message", "امشب جایزه‌ها دو برابر است!"},
                                       {"url", "https://news.example/7"}};
  LaunchAsReturningPlayer();
  Expect("gate/title", "به روز رسانی");
  Look("optional-update");
  EXPECT_THAT(GateButtons(), ElementsAre("download", "updateLog", "continue"));
  Tap("download");
  // Opening the download page leaves the panel up, so the update log can still be opened from it.
  Tap("updateLog");
  Expect("moreInfo/message", "تاس‌های تازه");
  Look("update-log");
  ExpectClearOfTheCorners("moreInfo/message");
  Tap("moreInfo/close");
  Tap("continue");

  Expect("gate/title", "جشن یلدا");
  Look("announcement");
  EXPECT_THAT(GateButtons(), ElementsAre("link", "continue"));
  Tap("link");
  EXPECT_THAT(openedUrls, ElementsAre(updateUrl, "https://news.example/7"));
  // Both panels hold the start: no login is sent before the announcement is dismissed as well.
  EXPECT_TRUE(standIn.server.logins.empty());
  Tap("continue");
  WaitForScene(SceneName::Menu);

  Restart();
  // One tap is enough this time. The update is offered again, but the announcement with id 7 has
  // been shown and stays away.
  Tap("gate/continue");
  WaitForScene(SceneName::Menu);
}

TEST_F(StartUpRefusalsJourney, ALongUpdateLogShowsThatItScrollsAndEndsClearOfTheCorners) {
  QStringList log;
  // Thirty lines are more than the panel can hold, which brings up the marker for more text below.
  for (int line = 1; line <= 30; ++line) log << QString("• بهبود شماره %1").arg(line);
  answer["version"] = QJsonObject{{"state", 2}, {"newVersionUrl", updateUrl}, {"updateLog", log.join('\n')}};
  LaunchAsReturningPlayer();
  Tap("updateLog");
  Wait("moreInfo/moreBelow");
  Look("long-update-log");
  // While there is more to scroll, the marker is the lowest thing shown and must clear the
  // ornaments; at the end of the text the message itself must.
  ExpectClearOfTheCorners("moreInfo/moreBelow");
  // Dragging upwards by 900 four times moves the text by up to 3600 units, enough to reach its
  // end.
  for (int drag = 0; drag < 4; ++drag) Drag("moreInfo/message", {0, -900});
  Gone("moreInfo/moreBelow");
  Look("long-update-log-end");
  ExpectClearOfTheCorners("moreInfo/message");
}
TEST_F(StartUpRefusalsJourney, ARetryAfterTheRouteWasDownNamesTheBuildsStore) {
  standIn.route.down = true;
  LaunchAsReturningPlayer();
  Expect("gate/message", noConnection);
  // The store's name is spelled with a hyphen in the lookup that failed and without one in the
  // lookup after the retry. Both spellings are checked as they were sent.
  EXPECT_EQ(standIn.web.Received("/route/").back().query.queryItemValue("bs"), "Cafe-Bazaar");

  Mend();
  // The build's own content address stays in force when the answer names none.
  BuildSetting::Instance().contentUrl = standIn.content.url;
  // Has to come after Mend, which would put the localization part back.
  answer.remove("localization");
  Tap("retry");
  WaitForScene(SceneName::Menu);
  EXPECT_EQ(standIn.web.Received("/route/").back().query.queryItemValue("bs"), "CafeBazaar");
}

TEST_F(StartUpRefusalsJourney, ARouteAnswerThatDripsEndsInTheRouteErrorWhoseRetryWorks) {
  standIn.route.drips = true;
  LaunchAsReturningPlayer();
  // Each address is asked again until three retries are spent between them.
  Expect("gate/message", noConnection, 4 * RouterConfig::REQUEST_TIMEOUT_SEC);
  Look("route-drips");
  EXPECT_EQ(GateButtons(), QStringList{"retry"});
  // The repair comes first, as the tap below starts the next lookup.
  Mend();
  Tap("gate/retry");
  WaitForScene(SceneName::Menu);
}

TEST_F(StartUpRefusalsJourney, ALargeLoginPayloadOnASlowButSteadyLinkReachesTheMenu) {
  // Noise, so that the frame stays large once compressed.
  QByteArray noise(300 << 10, 0);
  // A fixed seed gives the same noise, and so the same payload size, in each run.
  QRandomGenerator random(1);
  random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / sizeof(quint32));
  // 300 KiB of noise become 400 KiB as base64. Even if compression brings that back to about 300
  // KiB, 3 KiB a second need some 100 seconds.
  standIn.server.Intercept("InitialData", {}, [&](standin::GameServer::Delivery& payload) {
    payload.params.PutText("padding", QString::fromLatin1(noise.toBase64()));
    payload.bytesPerSecond = 3 << 10;
  });
  const double launched = Clock::Time();
  LaunchAsReturningPlayer();
  // Ten minutes of patience, since the slow payload alone takes longer than a usual wait.
  WaitForScene(SceneName::Menu, 10 * 60);
  EXPECT_FALSE(Shows("MessageDialog"));
  // Longer than the payload's step allows: the message kept that step open while it came.
  EXPECT_GT(Clock::Time() - launched, Deadlines::loginPayload + 10);
}

TEST_F(StartUpRefusalsJourney, ARestrictedOrBannedPlayerCanAskSupportOrLeave) {
  for (const bool banned : {false, true}) {
    Quit();
    openedUrls.clear();
    // Both flags are set in each round, so the second round is banned only and not restricted as
    // well.
    standIn.server.admission.restricted = !banned;
    standIn.server.admission.banned = banned;
    LaunchAsReturningPlayer();
    Expect("MessageDialog/message", banned ? "مسدود شده است" : "محدود شده است");
    Look(banned ? "banned" : "restricted");

    Answer("پشتیبانی");
    WaitUntil("the support page opens", [&] { return !openedUrls.isEmpty(); });
    EXPECT_THAT(openedUrls.first().toStdString(), testing::MatchesRegex(".*/support/.+"));
    // Asking support leaves the message open, so leaving can still be chosen from it.
    Answer("خروج");
    EXPECT_TRUE(quitRequested);
    // No player data was loaded behind the message.
    EXPECT_EQ(Shared<User>().profile, nullptr);
  }
}

TEST_F(StartUpRefusalsJourney, TheReinstallWarningHoldsTheStartOnceAndNoOtherWarningDoes) {
  standIn.server.admission.signupWarning = standIn.server.admission.loginWarning = "too many accounts";
  // The profile is still missing a second after the warning appeared: the start waits for the
  // answer and goes on to the menu only then.
  const auto acknowledge = [&] {
    Expect("MessageDialog/message", reinstallWarning);
    Run(1);
    EXPECT_EQ(Shared<User>().profile, nullptr);
    Answer("باشه");
    WaitForScene(SceneName::Menu);
  };
  const auto startUnacknowledged = [&] {
    // Forgets that the warning was acknowledged, so the next start has to decide again whether to
    // show it.
    Preferences::DeleteKey(SmartFoxManager::TooManyAccountsWarningKey);
    Restart();
  };
  LaunchAsReturningPlayer();
  Wait("MessageDialog/message");
  Run(1);
  Shot("refusal-account-warning");
  // The first start signs up and the one after it only logs in, so both warnings set above get
  // their turn.
  acknowledge();

  startUnacknowledged();
  acknowledge();
  // A plain restart keeps the acknowledgement, and the same warning no longer holds the start.
  Restart();
  WaitForScene(SceneName::Menu);

  standIn.server.admission.loginWarning = "something new";
  // The acknowledgement is deleted here too, so the start can only pass because this warning has
  // another text.
  startUnacknowledged();
  WaitForScene(SceneName::Menu);
}

TEST_F(StartUpRefusalsJourney, ARefusedAccountSignsUpAnew) {
  StartAtMenu();
  // The app still holds the old password, so its next login is refused.
  player.password = "changed on the server";
  standIn.server.logins.clear();
  Restart();
  WaitForScene(SceneName::Menu);
  // The refused login, the sign-up and the login with the new account. The list was cleared before
  // the restart so that the first start's logins do not count.
  ASSERT_EQ(standIn.server.logins.size(), 3);
  EXPECT_EQ(standIn.server.logins[1].zone, "SignupZone");
  // The terms stay agreed to; only the account is replaced.
  EXPECT_TRUE(LocalData::Map().ContainsKey("agreement"));
}

TEST_F(StartUpRefusalsJourney, AnAccountThatCannotBeReadIsNotReplaced) {
  StartAtMenu();
  // Takes away the key but not the sealed account, so the account is still there and cannot be
  // opened.
  DataFolder::Remove("sealing.key");
  standIn.server.logins.clear();
  const ExpectedError error("key of the sealed account");
  Restart();
  Expect("MessageDialog/message", unexpectedError);
  // Signing up here would replace an account that still exists, so no login of any kind may be
  // sent.
  EXPECT_TRUE(standIn.server.logins.empty());
}

namespace {

struct Breakdown {
  const char* name;
  std::function<void(StandIn&)> cause;
  const char* message;
  const char* caughtError = nullptr;
  // Seconds after the launch that pass without a message, for a server that falls silent.
  double quiet = 0;
  // Seconds after those by which the message shows, where it must come sooner than the start-up's slowest
  // deadline.
  double within = 0;
  // What the log must say of it.
  const char* logged = nullptr;
};

// Prints only the name. The suite below takes its test names from this, so names must be unique
// and consist of letters, digits and underscores.
void PrintTo(const Breakdown& breakdown, std::ostream* out) { *out << breakdown.name; }

// The zone is captured as a pointer and read when the cause runs, so pass a string literal.
auto Refuse(const char* zone) {
  return [=](StandIn& standIn) { standIn.server.admission.refusedZones = QStringList{zone}; };
}

// Changes the payload on its way to the app; the rest of the start stays healthy.
auto Spoil(std::function<void(SFSObject&)> change) {
  return [=](StandIn& standIn) { standIn.server.Alter("InitialData", {}, change); };
}

auto Content(standin::ContentHost::Fault fault) {
  return [=](StandIn& standIn) { standIn.content.fault = fault; };
}

// Unanswered, or only for a login to that zone.
auto Silence(Action action, const QString& zone = {}) {
  return [=](StandIn& standIn) {
    standIn.server.Intercept(action, [=](standin::GameServer::Delivery& answer) {
      // Silence(Action::Login, "SignupZone") drops the sign-up's login reply and lets the one for
      // "GameZone" through; without a zone, each answer to that action is dropped.
      answer.dropped = zone.isEmpty() || answer.params.GetUtfString("zn") == zone;
    });
  };
}

using enum standin::ContentHost::Fault;

// A file of the container, larger than a kilobyte and among the first asked for, fails alone.
auto FaultyFile(standin::ContentHost::FileFault fault) {
  return [=](StandIn& standIn) {
    standIn.content.faultyFile = "asset_container/avatar_boy.svg";
    standIn.content.fileFault = fault;
  };
}

// From the launch, so from a little before the file's start.
constexpr double withinAMinute = 60;

// The order is name, cause, message, then the caught error, the quiet time, the time within which
// the message must come, and the log line. Rows for a silent server use the deadline of the silent
// step as their quiet time, so a message that comes before it fails the test just as one that
// comes too late.
const Breakdown breakdowns[] = {
    {"ServerDown",
     [](StandIn& standIn) {
       // The route answer stays well formed, so the start gets past the lookup and fails only on
       // connecting.
       standIn.route.answer["server"] = QJsonObject{{"host", "127.0.0.1"}, {"ports", QJsonArray{1}}};
     },
     noConnection},
    {"SignUpRefused", Refuse("SignupZone"), noConnection},
    {"EveryLoginRefused", Refuse("GameZone"), noConnection},
    {"HandshakeUnanswered", Silence(Action::Handshake), noConnection, nullptr, Deadlines::handshake},
    {"SignUpLoginUnanswered", Silence(Action::Login, "SignupZone"), noConnection, nullptr,
     Deadlines::loginReply},
    {"SignUpNeverSent", [](StandIn& standIn) { standIn.server.Drop("Signup", {}); }, noConnection, nullptr,
     Deadlines::signup},
    {"SignUpOvertakesItsLoginReply",
     [](StandIn& standIn) {
       standIn.server.Intercept(Action::Login, [](standin::GameServer::Delivery& answer) {
         // One second lets the sign-up push overtake the reply to its own login. A push that comes
         // too early does not count, so the start ends at the sign-up's deadline.
         if (answer.params.GetUtfString("zn") == "SignupZone") answer.delaySeconds = 1;
       });
     },
     noConnection, nullptr, Deadlines::signup},
    {"LogoutUnanswered", Silence(Action::Logout), noConnection, nullptr, Deadlines::logoutReply},
    {"GameLoginUnanswered",
     [](StandIn& standIn) {
       Silence(Action::Login, "GameZone")(standIn);
       // The payload is dropped along with the login's reply, as it would otherwise still reach
       // the app.
       standIn.server.Drop("InitialData", {});
     },
     noConnection, nullptr, Deadlines::loginReply},
    {"PayloadNeverSent", [](StandIn& standIn) { standIn.server.Drop("InitialData", {}); }, noConnection,
     nullptr, Deadlines::loginPayload},
    {"PayloadNeverSentWhileOtherMessagesKeepComing",
     [](StandIn& standIn) {
       standIn.server.Drop("InitialData", {});
       // The login's reply over and over, back to back: each after the first is an unasked one.
       standIn.server.Intercept(Action::Login, [](standin::GameServer::Delivery& answer) {
         // The sign-up's login is answered as usual, so that the start gets as far as the game's
         // login.
         if (answer.params.GetUtfString("zn") != "GameZone") return;
         answer.repeats = true;
         answer.bytesPerSecond = 100;
       });
     },
     noConnection, nullptr, Deadlines::loginPayload, 10},
    {"PayloadTooLate",
     [](StandIn& standIn) { standIn.server.Delay("InitialData", {}, Deadlines::loginPayload + 5); },
     noConnection},
    {"SignUpIsAnError",
     [](StandIn& standIn) {
       standIn.server.Alter("Signup", {}, [](SFSObject& push) { push.PutUtfString("error", "database"); });
     },
     unexpectedError},
    {"PayloadIsAnError", Spoil([](SFSObject& payload) { payload.PutUtfString("error", "database"); }),
     unexpectedError},
    {"PayloadLacksTheUser", Spoil([](SFSObject& payload) { payload.RemoveElement("user"); }), unexpectedError,
     "user is missing"},
    {"PayloadOfWrongType", Spoil([](SFSObject& payload) { payload.PutInt("common_data", 1); }),
     unexpectedError, "common_data"},
    {"CatalogueDown", Content(CatalogueDown), downloadError},
    {"FilesDown", Content(FilesDown), downloadError},
    {"FilesCorrupt", Content(FilesCorrupt), downloadError},
    {"FileDrips", FaultyFile(standin::ContentHost::FileFault::DripsEverySecond), downloadError, nullptr, 0,
     withinAMinute},
    {"FileDripsEveryFiveSeconds", FaultyFile(standin::ContentHost::FileFault::DripsEveryFiveSeconds),
     downloadError, nullptr, 0, withinAMinute},
    {"FileStallsAfterAKilobyte", FaultyFile(standin::ContentHost::FileFault::StallsAfterAKilobyte),
     downloadError, nullptr, 0, withinAMinute},
    {"OneFileRefusedWhileTheRestCrawl",
     [](StandIn& standIn) {
       FaultyFile(standin::ContentHost::FileFault::Refused)(standIn);
       // The other files crawl at 200 bytes a second each while the game's own connection keeps
       // its speed. The message must come within ten seconds, so the refused file has to end the
       // download without waiting for the rest.
       standIn.web.link.bytesPerSecondEach = 200;
       standIn.web.link.webPaths = "/content/asset_container/";
       standIn.web.link.game = false;
     },
     downloadError, nullptr, 0, 10},
    {"LinkStallsForSeventySecondsInTheDownload",
     [](StandIn& standIn) {
       // The stall begins once ten files have been served, which puts it in the middle of the
       // download and not at its start.
       standIn.web.link.stallWhen = [&content = standIn.content] { return content.filesServed >= 10; };
       standIn.web.link.stallSeconds = 70;
     },
     downloadError},
    {"ContentHostTakesNoConnection",
     [](StandIn& standIn) {
       // Static, because the app connects to this host long after the cause has returned.
       static const SilentHost silent;
       // toObject returns a copy, so the changed part has to be put back into the answer.
       QJsonObject localization = standIn.route.answer["localization"].toObject();
       localization["liveopsUrl"] = silent.Url("/content");
       standIn.route.answer["localization"] = localization;
     },
     downloadError, nullptr, Deadlines::paceWindowSeconds, 10},
    {"CatalogueClaimsTwoGigabyteFiles",
     [](StandIn& standIn) { standIn.content.claimedSize = qint64(2) << 30; }, downloadError, nullptr, 0, 0,
     "claims 2147483648 bytes, more than any answer may hold"},
    {"NoPictureContainer",
     [](StandIn& standIn) { standIn.content.hiddenKeys = QStringList{"asset_container"}; }, downloadError},
};

}  // namespace

class StartUpRefusalsJourneyBreakdown : public StartUpRefusalsJourney,
                                        public testing::WithParamInterface<Breakdown> {};

TEST_P(StartUpRefusalsJourneyBreakdown, EndsInOneMessageWhoseButtonStartsAgain) {
  std::optional<ExpectedError> error;
  // Only a row that names an error expects one. The optional keeps the expectation alive until the
  // end of the test, while the other rows leave it empty.
  if (GetParam().caughtError) error.emplace(GetParam().caughtError);
  // The fault has to be in place before the launch, since the first steps of the start run at
  // once.
  GetParam().cause(standIn);
  LaunchAsReturningPlayer();
  if (const double quiet = GetParam().quiet) {
    // Measures real time, which can differ from the game's Clock that Run and Skip move.
    QElapsedTimer real;
    real.start();
    // An hour's pause is no silence of the server's.
    Run(quiet / 2);
    Application::SetPaused(true);
    // The hour is skipped while the app is paused and must not use up the deadline. With a quiet
    // time of 20, the app runs for 10 seconds, jumps an hour and runs for 9.5 more, and half a
    // second before the deadline there must be no message yet.
    Clock::Skip(std::chrono::hours(1));
    Application::SetPaused(false);
    Run(quiet / 2 - 0.5);
    // Unless the machine is so busy that the kernel's own two minutes for a connect have passed first.
    if (real.elapsed() < 100'000) EXPECT_FALSE(Shows("MessageDialog"));
  }
  // A file that drips fails only when its pace is judged.
  Expect("MessageDialog/message", GetParam().message,
         GetParam().within ? GetParam().within : Deadlines::loginPayload + patience);
  Run(1);
  // The message ends the attempt as a whole: no download or lookup may go on behind it.
  EXPECT_EQ(Http::RequestsInFlight(), 0) << "what the message ends goes on";
  if (const char* logged = GetParam().logged) EXPECT_FALSE(LoggedLines().filter(logged).isEmpty());
  if (GetParam().quiet) Shot(QString("refusal-") + GetParam().name);
  // No deadline of the start-up adds a message of its own.
  Run(Deadlines::loginPayload + 1);
  EXPECT_EQ(Screen::Active("MessageDialog").size(), 1);
  // One login for the sign-up and one for the game at most, so nothing was tried again behind the
  // message.
  EXPECT_LE(standIn.server.logins.size(), 2);
  EXPECT_EQ(Scenes::Find("Menu"), nullptr);

  Mend();
  Tap("MessageDialog/green");
  WaitForScene(SceneName::Menu);
  // Nor does one that the reload has left behind.
  Run(Deadlines::loginPayload + 1);
  EXPECT_FALSE(Shows("MessageDialog"));
}

// Runs the test once for each row of the table, named after the row.
INSTANTIATE_TEST_SUITE_P(All, StartUpRefusalsJourneyBreakdown, testing::ValuesIn(breakdowns),
                         testing::PrintToStringParamName());
