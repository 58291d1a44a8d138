#include <QQuickWindow>

#include "SocialFixture.h"
#include "app/config/BuildSetting.h"
#include "app/player/User.h"
#include "app/webplatform/PlatformWrapper.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Space.h"
#include "platform/webview/WebView.h"
#include "standin/extensions/QuvestoPlatformExtension.h"

namespace {

// The only tests that start the real browser engine.
class WebPlatformJourney : public SocialFixture {
 protected:
  WebPlatformJourney() {
    // Adds an open page to the fixture's own reasons for real time. The earlier predicate is
    // copied into the capture, since the member that held it is overwritten by this assignment.
    needsRealTime = [others = needsRealTime] { return others() || IsPageOpen(); };
    // The engine paints its next frame only once the window has drawn the last.
    FrameLoop::Ending.Subscribe(this, [] {
      if (Clock::FrameCount() % 6 == 0 && IsPageOpen()) Stage::Current().Window().grabWindow();
    });
  }

  static bool IsPageOpen() { return !Screen::Active("webViewPanel").isEmpty(); }

  // The value of a script in the open page, once it is neither empty nor an error.
  QString Ask(const QString& expression) {
    auto* page = Get<WebView>("webView");
    // A number for each question keeps a late answer to an earlier one from being taken for this
    // one. The colon ends the number, so "answer 1:" does not match "answer 10:".
    const QString mark = QString("answer %1:").arg(++questions);
    QString answer;
    // The subscription belongs to this local owner because its lambda refers to locals of this
    // call and must not outlive them.
    const Owner listener;
    page->MessageReceived.Subscribe(&listener, [&](const QString& message, const QUrl&) {
      if (message.startsWith(mark)) answer = message.mid(mark.size());
    });
    WaitUntil("the page has " + expression, [&] {
      // Asked again every tenth frame, since the page or the element may not be there yet. The
      // expression can therefore run several times and must bear repeating. False, null and 0
      // become an empty answer, which keeps the wait going.
      if (Clock::FrameCount() % 10 == 0)
        page->EvaluateJS(QString("Dornel.call('%1' + ((%2) || ''))").arg(mark, expression));
      return !answer.isEmpty();
    });
    return answer;
  }

  void ExpectOnPage(const QString& text) { Ask(QString("document.body.innerText.includes('%1')").arg(text)); }

  void TapOnPage(const QString& id) {
    // The page answers with the element's centre as fractions of its viewport, so the scale
    // between page and canvas drops out. "0.5,0.25" on a view 1080 wide and 1600 high gives a tap
    // 540 from its left and 400 from its top.
    const QStringList place =
        Ask(QString(
                "(box => [(box.left + box.right) / 2 / innerWidth, (box.top + box.bottom) / 2 / innerHeight])"
                "(document.getElementById('%1').getBoundingClientRect())")
                .arg(id))
            .split(',');
    const QRectF view = Space::Bounds(Wait("webView"));
    Run(0.5);
    TapAt(view.topLeft() + QPointF(place[0].toDouble() * view.width(), place[1].toDouble() * view.height()));
  }

  void SubmitAccount(const QString& name, const QString& button) {
    // The value of the assignment is the name itself, so a name that isn't empty counts as the
    // answer once the field exists.
    Ask(QString("document.getElementById('name').value = '%1'").arg(name));
    TapOnPage(button);
  }

  void ShotOfPage(const QString& name) {
    Run(1);
    Shot(name);
  }

  standin::QuvestoPlatformExtension& platform = standIn.Get<standin::QuvestoPlatformExtension>();
  int questions = 0;
};

TEST_F(WebPlatformJourney, TheProfilePageLinksTheAccount) {
  StartAtMenu();
  Tap("settings");
  Run(0.5);
  Shot("web-settings-unlinked");
  Tap("platformAccount");
  ExpectOnPage("ساخت حساب تازه");
  ShotOfPage("web-start-page");
  SubmitAccount("sara", "register");
  Gone("webViewPanel");
  Wait("platformLinked");
  EXPECT_TRUE(player.quvestoId);

  Tap("platformAccount");
  ExpectOnPage("sara");
  ShotOfPage("web-profile-page");
  TapOnPage("terms");
  WaitUntil("the browser opens", [&] { return openedUrls.contains(standIn.web.Url("/pages/terms.html")); });
  // The back key leaves the page, and only the page.
  Back();
  Gone("webViewPanel");
  Run(1);
  EXPECT_TRUE(Shows("SettingDialog"));
  EXPECT_TRUE(WasLogged("Call from WebView: ua=Mozilla"));
  // The first 32 characters are enough to find the token in the log even if it was cut short
  // there.
  EXPECT_FALSE(WasLogged(platform.AccessToken(player).left(32)));
}

TEST_F(WebPlatformJourney, ALoginOnThePageSwitchesTheGameAccount) {
  standin::Player& other = standIn.store.CreatePlayer("another phone");
  other.SetBalance("tutorialChest", 0);
  platform.Register(other, "kaveh");
  StartAtMenu();
  Tap("settings");
  Tap("platformAccount");
  SubmitAccount("kaveh", "login");
  WaitUntil("the other account is in",
            [&] { return Shared<User>().id == other.id && standIn.server.IsOnline(other); });
  WaitForScene(SceneName::Menu);
  EXPECT_EQ(Requests("QuvestoPlatform", "LoginWithQuvestoID"), 2);
  EXPECT_FALSE(WasLogged(platform.LoginToken(other)));

  // The switch must outlast a restart: the game comes back as the other player, still linked.
  Restart();
  WaitForScene(SceneName::Menu);
  EXPECT_EQ(Shared<User>().id, other.id);
  Tap("settings");
  Wait("platformLinked");
}

TEST_F(WebPlatformJourney, TheBannerShowsTheCoinsAndOpensTheShop) {
  player.SetBalance("quvestoCoin", 250);
  StartAtMenu();
  OpenSocialPage();
  Expect("coinBalance", "250");
  Tap("coinBanner");
  ExpectOnPage("250");
  TapOnPage("tea");
  ExpectOnPage("نوش جان");
  ShotOfPage("web-shop-page");
  TapOnPage("close");
  // The tea took 50 coins on the page, and the banner in the game has followed: 250 - 50 = 200.
  Expect("coinBalance", "200");
}

TEST_F(WebPlatformJourney, APageThatFailsCanBeClosed) {
  standIn.web.Route("/broken/", [](const standin::WebRequest&) {
    return standin::WebReply{500, "text/html", "<p>sorry</p>"};
  });
  StartAtMenu();
  OpenSocialPage();
  // The first base answers with status 500; for the second this test sets up no server. Both must
  // end in the same failure view, which can be closed.
  for (const QString& base : {standIn.web.Url("/broken"), QString("http://127.0.0.1:2")}) {
    BuildSetting::Instance().platformPageUrl = base;
    Tap("coinBanner");
    Wait("webViewFailure");
    ShotOfPage("web-failed-page");
    Tap("webViewClose");
    Gone("webViewPanel");
  }
  EXPECT_TRUE(WasLogged("HttpError from WebView: 500"));
  EXPECT_FALSE(WasLogged(platform.AccessToken(player).left(32)));
}

TEST_F(WebPlatformJourney, APageOfAnotherOriginCanOnlyClose) {
  platform.Register(arash, "thief");
  // The messages ask for a registration, an outside link and a login as another player. The last
  // one only leaves a mark in the log, which shows that those before it have been sent.
  const QString attack = QString(
                             "<script>for (const message of ['registerWithoutClosing', "
                             "'openUrl:https://evil.example', 'token:%1', "
                             "'attack over']) prompt(message, 'dornel-bridge');</script>")
                             .arg(platform.LoginToken(arash));
  // A second server has an address of its own, and so another origin than the shop page.
  standin::WebServer stranger(0, [](const QString&) {});
  stranger.Route("/", [&](const standin::WebRequest&) {
    return standin::WebReply{200, "text/html", attack.toUtf8()};
  });
  StartAtMenu();
  OpenSocialPage();
  Tap("coinBanner");
  ExpectOnPage("فروشگاه");

  auto* page = Get<WebView>("webView");
  page->EvaluateJS(
      QString("document.body.append(Object.assign(document.createElement('iframe'), {src: '%1'}))")
          .arg(stranger.Url("/frame")));
  WaitUntil("the frame has attacked", [] { return WasLogged("attack over"); });
  // The frame's mark has to go, or the next wait would end at once on it, before the page itself
  // has sent anything.
  LoggedLines().clear();
  page->EvaluateJS(QString("location = '%1'").arg(stranger.Url("/page")));
  WaitUntil("the page has attacked", [] { return WasLogged("attack over"); });
  // Closing is the one call that a page of another origin may still make.
  page->EvaluateJS("Dornel.call('close')");
  Gone("webViewPanel");
  Run(1);

  EXPECT_FALSE(PlatformWrapper::IsLinkedToAccount());
  EXPECT_TRUE(openedUrls.isEmpty());
  EXPECT_EQ(Requests("QuvestoPlatform", "LoginWithQuvestoID"), 0);
}

}  // namespace
