/*
 * Checks the menu's tabs, badges and resource counters. Holdings are changed through the app's
 * user, as a server reply would change them, and the counters are then watched as the gains fly
 * in, a reload drops them or a timed holding runs out. An open dialog holds flights back, which
 * lets a test gather several changes before it closes the dialog and looks at the result.
 */
#include "Journey.h"
#include "app/counters/IndicatorEventHandler.h"
#include "app/counters/ResourceChangeHandler.h"
#include "app/player/User.h"
#include "app/resources/ResourceManager.h"
#include "foundation/time/NetworkTime.h"
#include "platform/runtime/Space.h"

using enum ResourceType;

class HomeJourney : public Journey {
 protected:
  // As a reply's transaction would.
  void Hold(ResourceType type, int value, std::optional<Moment> expiry = {}) {
    Shared<User>().ChangeResource({player.id, Statics::Id(type), value, expiry});
  }

  // Gains fly when the last dialog closes.
  void StartFlights() {
    // Opening and closing the settings gives the waiting gains the closing dialog that sets them
    // off.
    Tap("settings");
    Tap("SettingDialog/close");
    Wait("flyingResource");
  }
};

TEST_F(HomeJourney, EveryTabBringsItsPageAndTheCheckmark) {
  StartAtMenu();
  Run(1);
  Shot("home");
  for (const QString page : {"shop", "collections", "tournaments", "social", "home"}) {
    Shared<ShopIndicatorEventHandler>().ChangeIndicatorValue(false, 0);
    TapOver(page + "Tab", 1);
    Run(1);
    Shot("page-" + page);
    EXPECT_TRUE(Shows(page + "Page")) << page.toStdString();
    EXPECT_NEAR(Space::Center(Wait("checkmark")).x(), Space::Center(Wait(page + "Tab")).x(), 1);
    // Some pages have a close button of their own, and it has to be used before the next tab is
    // tried.
    if (Shows("close")) Tap("close");
  }
}

TEST_F(HomeJourney, TheShopsBadgeIsDeafWhileItsPageShows) {
  StartAtMenu();
  auto& channel = Shared<ShopIndicatorEventHandler>();
  channel.ChangeIndicatorValue(true, 1);
  Wait("shopTab/badge");
  Tap("gems/plus");
  Wait("shopPage");
  EXPECT_THAT(analytics, testing::Contains("design Buttons:MainMenu:GemPlus"));
  // This signal comes while the shop page is open and must be dropped, not kept for later: back at
  // home the badge stays away until a new signal arrives.
  channel.ChangeIndicatorValue(true, 1);
  Tap("homeTab");
  EXPECT_FALSE(Shows("shopTab/badge"));
  channel.ChangeIndicatorValue(true, 1);
  EXPECT_TRUE(Shows("shopTab/badge"));
}

TEST_F(HomeJourney, BufferedGainsFlyAsOneAndCountUpWhileLossesDoNot) {
  player.SetBalance("gem", 100);
  player.SetBalance("untumbik", 4);
  player.SetBalance("extraDice", 1);
  StartAtMenu();
  // The counters keep the old holdings until the flights that bring the gains, and never go back down.
  Tap("settings");
  Hold(gem, 130);
  Hold(gem, 180);
  Hold(untumbik, 2);
  Hold(extraDice, 3);
  EXPECT_EQ(Text("untumbik/count"), "2");
  EXPECT_EQ(Text("extraDice/count"), "1");
  // The list starts with the old balance, so the joined text below also proves where the count
  // began.
  QStringList shown{Text("gems/count")};
  Run(1);
  Shot("home-gains-wait");
  Tap("SettingDialog/close");
  Wait("flyingResource");
  // Five gems and two dice; the lost power-ups fly none.
  EXPECT_EQ(Screen::Active("flyingResource").size(), 5 + 2);

  // The counter is sampled each time the condition is tried, and repeated readings are removed
  // afterwards.
  WaitUntil("all have landed", [&] {
    shown << Text("gems/count");
    return Screen::Active("flyingResource").isEmpty();
  });
  shown.removeDuplicates();
  // The two gains, to 130 and then to 180, fly as one gain of 80. Five gems carry 16 each, which
  // gives the steps from 100 to 180.
  EXPECT_EQ(shown.join(' '), "100 116 132 148 164 180");
  EXPECT_EQ(Text("extraDice/count"), "3");
  EXPECT_FALSE(Shared<ResourceChangeHandler>().HasChange());
}

TEST_F(HomeJourney, AReloadForgetsTheGainsOfTheEarlierLogin) {
  StartAtMenu();
  const QString balance = Text("gems/count");
  // This gain exists in the app alone, so after the reload the counter must show the server's
  // balance again, with nothing in flight.
  Hold(gem, 9999);
  Shared<SceneLoader>().ReloadGame();
  // The old menu must be gone first, or the wait for the menu scene could be met by the one being
  // left.
  Gone("Menu");
  WaitForScene(SceneName::Menu);
  EXPECT_FALSE(Shows("flyingResource"));
  EXPECT_EQ(Text("gems/count"), balance);
}

TEST_F(HomeJourney, TimedHoldingsCountDownAndTakeTheirDialogsWithThem) {
  player.SetBalance("untumbik", 3);
  player.SetBalance("extraDice", 0);
  StartAtMenu();
  EXPECT_FALSE(Shows("ticketIcon") || Shows("extraDice"));
  // The ticket runs out ten seconds before the other two, so its icon and dialog can be seen to go
  // while the power-ups are still counting down.
  Hold(unlimitedTicket, 1, NetworkTime::Now() + std::chrono::seconds(20));
  Hold(unlimitedUntumbik, 1, NetworkTime::Now() + std::chrono::seconds(30));
  Hold(unlimitedExtraDice, 1, NetworkTime::Now() + std::chrono::seconds(30));
  StartFlights();
  Expect("ticketIcon", "00 ꞉ 15");
  Shot("home-timed-holdings");

  Tap("ticketIcon");
  Expect("timeLeft", "00 ꞉ 10");
  Shot("ticket-dialog");
  Gone("UnlimitedTicketDialog");
  Gone("ticketIcon", 1);
  Tap("untumbik");
  Expect("timeLeft", "00 ꞉ 05");
  Gone("MenuPowerupInfoDialog");
  // When the unlimited time ends, the counter goes back to the three owned. The extra dice, of
  // which none are owned, leave the bar instead.
  Expect("untumbik/count", "3", 2);
  Gone("extraDice", 2);

  Run(2);
  Tap("untumbik");
  Run(1);
  Wait("MenuPowerupInfoDialog/message", 0);
  Shot("powerup-dialog");
  EXPECT_FALSE(Shows("timeLeft"));
}
