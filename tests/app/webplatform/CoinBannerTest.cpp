#include "SocialFixture.h"
#include "app/localdata/TutorialSwitch.h"
#include "app/webplatform/PlatformWrapper.h"
#include "app/webplatform/QuvestoShopManager.h"
#include "app/webplatform/banner/QuvestoTutorial.h"
#include "platform/ui/Button.h"
#include "platform/webview/WebView.h"

namespace {

class CoinBanner : public SocialFixture {
 protected:
  void StartAtBanner() {
    LaunchAsReturningPlayer();
    WaitUntil("the root scene is there", [] { return Scenes::Find("Awake"); });
    // Set while the root scene is up and before the menu comes, so that a later tap on the banner
    // opens the blank panel.
    FindComponent<QuvestoShopManager>(Scenes::Find("Awake"))->webViewPanelTemplate = "BlankPagePanel";
    WaitForScene(SceneName::Menu);
    OpenSocialPage();
  }

  // The refusal lasts until ClearIntercepts, so calling this before StartAtBanner leaves the game
  // without a token from the start.
  void RefuseTokens() {
    standIn.server.Alter("QuvestoPlatform", "GetAccessToken",
                         [](SFSObject& reply) { reply.PutBool("success", false); });
  }
};

TEST_F(CoinBanner, IsExplainedOnce) {
  LocalData::Map().PutNull("agreement").PutNull(TutorialSwitch::KEY);
  Launch();
  const Button* goOn = Get<Button>("QuvestoTutorial/continue");
  const QList<QQuickItem*> steps = Screen::Active("QuvestoTutorial/step");
  EXPECT_EQ(steps.size(), 3);
  for (const QQuickItem* step : steps) EXPECT_FALSE(Screen::ShownRect(step).isEmpty()) << "opens filled";
  // The continue and close controls are released together, at some point between 2.5 and 2.9
  // seconds.
  Run(2.5);
  EXPECT_FALSE(goOn->interactable || Shows("QuvestoTutorial/close"));
  Run(0.4);
  EXPECT_TRUE(goOn->interactable && Shows("QuvestoTutorial/close"));
  Shot("web-coin-tutorial");
  Tap("QuvestoTutorial/continue");
  Gone("QuvestoTutorial");

  Restart();
  WaitForScene(SceneName::Menu);
  OpenSocialPage();
  // The banner has to be there first, or the missing explanation would prove nothing.
  Wait("coinBanner");
  EXPECT_FALSE(Shows("QuvestoTutorial"));
}

TEST_F(CoinBanner, IsStillToBeExplainedUntilItHasOpened) {
  LocalData::Map().PutNull("agreement").PutNull(TutorialSwitch::KEY);
  Launch();
  Wait("QuvestoTutorial");
  // Taken away while it opens.
  Scenes::ActiveChanged.Raise();
  Run(1);
  // The key may be written only once the explanation has opened; written earlier, it would keep
  // the explanation from coming back after the restart.
  EXPECT_FALSE(LocalData::Map().ContainsKey(QuvestoTutorial::seenKey));

  // The banner's files are kept now, so the banner is made before the menu is active.
  Restart();
  Tap("QuvestoTutorial/continue");
  Gone("QuvestoTutorial");
  EXPECT_TRUE(LocalData::Map().ContainsKey(QuvestoTutorial::seenKey));
}

TEST_F(CoinBanner, APrizeRefreshesTheBalance) {
  StartAtBanner();
  Expect("coinBalance", "0");
  player.SetBalance("quvestoCoin", 30);
  PlatformWrapper::HandleQuvestoRewardRecieved();
  Expect("coinBalance", "30");

  standIn.web.Route("/platform/api/user/get-coin",
                    [](const standin::WebRequest&) { return standin::WebReply::Status(500); });
  PlatformWrapper::HandleQuvestoRewardRecieved();
  // A failed request replaces the old 30 with the loading text instead of leaving a stale balance.
  Expect("coinBalance", "در حال بارگذاری");
}

TEST_F(CoinBanner, ATapAsksForTheMissingToken) {
  RefuseTokens();
  StartAtBanner();
  Tap("coinBanner");
  Expect("toast", "در حال حاضر در دسترس نیست. لطفا بعدا تلاش کنید!");

  standIn.server.ClearIntercepts();
  // The delay keeps the first request open while the second tap arrives, and that tap must not
  // send another.
  standIn.server.Delay("QuvestoPlatform", "GetAccessToken", 1);
  const int asked = Requests("QuvestoPlatform", "GetAccessToken");
  Tap("coinBanner");
  Tap("coinBanner");
  EXPECT_EQ(FindComponent<WebView>(Wait("webViewPanel"))->request->path(), "/platform/shop");
  EXPECT_EQ(Requests("QuvestoPlatform", "GetAccessToken"), asked + 1);
}

}  // namespace
