/*
 * Follows the piggy from its widget on the home page through tutorial, dialog, payment and claim,
 * and its share on a game's end page. StartWith sets the level and the dice count on the server
 * before the launch, so the first menu already shows that piggy. The later tests play a one-round
 * game through NormalGameFixture instead.
 */
#include "NormalGameFixture.h"
#include "ShopFixture.h"
#include "platform/runtime/Scenes.h"
#include "shop/piggy/MiniPiggyController.h"
#include "standin/extensions/shop/PiggyExtension.h"

class PiggyJourney : public ShopFixture {
 protected:
  void StartWith(int dice) {
    player.SetLevel(3);
    standIn.Get<standin::PiggyExtension>().SetDiceCount(player, dice);
    StartAtMenu();
  }
};

TEST_F(PiggyJourney, IsBoughtAndBrokenAndANewOneBegins) {
  StartWith(200);
  Run(1);
  Shot("piggy-home");
  Tap("piggy");
  Wait("PiggyTutorial/close");
  Run(1);
  Shot("piggy-tutorial");
  EXPECT_FALSE(Shows("PiggyDialogController/title")) << "one panel peeks out behind the other";
  Tap("PiggyTutorial/close");
  Expect("PiggyDialogController/amount", "200");
  Wait("PiggyDialogController/title");
  Run(1);
  Shot("piggy-dialog");
  Tap("PiggyDialogController/buy");
  Pay();
  Wait("claim");
  Run(1);
  Shot("piggy-broken");
  Tap("claim");
  ExpectGems(200);
  EXPECT_EQ(Verifications("Piggy"), 1U);
  Tap("piggy");
  // The amount falls from 200 to 60, which tells the new piggy from the one just broken.
  Expect("PiggyDialogController/amount", "60");
}

TEST_F(PiggyJourney, OneBoughtWhileNoWidgetWasThereIsFollowedByTheNext) {
  StartWith(200);
  Tap("piggy");
  Tap("PiggyTutorial/close");
  Tap("PiggyDialogController/buy");
  Wait("testStore");
  // The widget goes while the store is open, so the payment comes back with nothing on the page to
  // receive it. The reloaded menu has to finish the purchase.
  Destroy(FindComponent<MiniPiggyController>(Scenes::Active()));
  Pay();
  Run(1);
  Shared<SceneLoader>().LoadMenuScene(nullptr, true);
  // The scene is already the menu; without this moment the wait could be met by the old one before
  // the load begins.
  Run(0.1);
  WaitForScene(SceneName::Menu);
  Answer("بله");
  ExpectGems(200);
  Tap("piggy");
  Expect("PiggyDialogController/amount", "60");
}

TEST_F(PiggyJourney, AFullOneWhoseTimeHasRunOutIsEmptied) {
  standIn.catalogue.EditRow("piggies", 1, SFSObject().PutLong("active_duration", 20000));
  StartWith(320);
  // The full piggy opens its tutorial by itself, with no tap on the widget.
  Tap("PiggyTutorial/close");
  Tap("unload");
  Run(2);
  EXPECT_EQ(standIn.server.Received("Piggy", "ClearUserPiggy").size(), 1U);
  Tap("piggy");
  Expect("PiggyDialogController/amount", "60");
  // Emptying starts a new piggy but pays nothing, unlike buying.
  ExpectGems(0);
}

using PiggyJourneyThroughAGame = NormalGameFixture;

TEST_F(PiggyJourneyThroughAGame, TakesItsShareOnTheEndPage) {
  player.SetLevel(3);
  SetRoundCount(1);
  table.Script({loneOne});
  Start(plain);
  table.Roll();
  table.KeepBest();
  Tap("bank");
  Expect("piggyShare/amount", "10");
  Run(3);
  Shot("piggy-share");
}

// The catalogue opens the piggy at level 3; without that row it opens at 5.
TEST_F(PiggyJourneyThroughAGame, IsNeitherOnTheHomeNorOnTheEndPageBelowItsLevel) {
  SetRoundCount(1);
  // The order matters: the row is removed in the third case and stays away for the fourth, so the
  // cases that need it come first. Only the first case launches the game, the others restart it.
  const std::tuple<bool, int, bool> cases[] = {
      {true, 2, false}, {true, 3, true}, {false, 4, false}, {false, 5, true}};
  for (const auto& [withRow, level, shown] : cases) {
    if (!withRow) standIn.catalogue.RemoveSetting("PiggyMinLevel", "Piggy");
    player.SetLevel(level);
    if (level == 2) {
      StartAtMenu();
    } else {
      Restart();
      WaitForScene(SceneName::Menu);
    }
    Run(1);
    EXPECT_EQ(Shows("piggy"), shown) << level;
    // Only the hidden cases, levels 2 and 4, go on to play a game and look at its end page.
    if (shown) continue;
    table.Script({loneOne});
    Open(plain);
    Gone("TournamentStartPage");
    table.Roll();
    table.KeepBest();
    Tap("bank");
    Wait("TournamentEndPage");
    // Leaves the share time to appear, as its absence proves nothing right after the page opens.
    Run(5);
    EXPECT_FALSE(Shows("piggyShare")) << level;
  }
}
