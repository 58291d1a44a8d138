/*
 * Loses dice-grid rounds on purpose and follows what comes next: a revive that is paid for, one
 * left open while the player goes to the menu, and a run given up by the player or by the app.
 * Losing a round takes a tumbik, a chosen box and a bank, after which the revive dialog or the end
 * page appears. Resuming opens the same run again, so the points, dice and remaining revives must
 * come back from the server.
 */
#include "DiceGridFixture.h"

class DiceGridReviveJourney : public DiceGridFixture {
 protected:
  DiceGridReviveJourney() { SkipTutorials(); }

  void LoseRound(int box) {
    table.Roll();
    Choose(box);
    Tap("bank");
  }

  // Goes to the menu without ending the run, then opens the tournament again. The false passed to
  // Open, against true at a first opening, marks the return to a run under way.
  void LeaveAndResume() {
    Shared<SceneLoader>().LoadMenuScene(nullptr, true);
    WaitForScene(SceneName::Menu);
    Open(false);
  }
};

TEST_F(DiceGridReviveJourney, ReviveResumeAndGiveUp) {
  table.Script({straight, tumbik, threeOnes, straight, loneOne, threeOnes, tumbik, threeOnes, threeOnes});
  StartAtMenu();
  Open(true);

  // Hot dice is lost with its bonus, and the bomb goes off all the same.
  RollAndKeep();
  LoseRound(4);
  Expect("DiceGridReviveDialog/message", "3 دفعه");
  Run(1);
  Shot("grid-revive");
  const int gems = player.Balance("gem");
  Tap("revive");
  ExpectServersBoard();
  EXPECT_EQ(player.Balance("gem"), gems - 10);
  EXPECT_EQ(Box(4).CurrentLayer(), 1);
  RollAndKeep();
  BankInto(0);

  RollAndKeep();
  RollAndKeep();
  table.Roll();
  const QString points = Text("roundPanel/score");
  LeaveAndResume();
  EXPECT_EQ(Text("roundPanel/score"), points);
  EXPECT_EQ(Text("roundPanel/diceCount"), "7");
  table.KeepBest();
  Shot("grid-resumed");
  BankInto(8);

  LoseRound(5);
  Wait("DiceGridReviveDialog");
  LeaveAndResume();
  // One revive has been used, so the three offered at first are now two, and leaving must not
  // change that.
  Expect("DiceGridReviveDialog/message", "2 دفعه");
  Tap("revive");
  ExpectServersBoard();

  // Too few dice for the box, and too few gems for the revive.
  player.SetBalance("gem", 39);
  RollAndKeep();
  Choose(7);
  EXPECT_TRUE(Shows("box7/zero"));
  Tap("bank");
  Tap("revive");
  Run(1);
  // The two requests are the earlier paid revives; the third tap, made with 39 gems, must send
  // none.
  EXPECT_EQ(Sent("Revive"), 2u);
  if (Shows("ShopDialog")) Back();
  Tap("DiceGridReviveDialog/giveUp");
  Wait("TournamentEndPage");
  Run(3);
  Shot("grid-given-up");
}

TEST_F(DiceGridReviveJourney, ABoxLostWithAComboOpensAgainAndTheLastLossEndsTheRun) {
  // With a single entry in the cost list, the first loss can be revived and the second goes
  // straight to the end page.
  SFSArray oneRevive;
  oneRevive.AddInt(401);
  standIn.catalogue.EditRow("dice_grid_game_array", 1,
                            SFSObject().PutSFSArray("revive_costs_ids", oneRevive));
  table.Script({tumbik, tumbik});
  StartAtMenu();
  Open(true);
  LoseRound(0);
  Tap("revive");
  ExpectServersBoard();
  LoseRound(0);
  Wait("TournamentEndPage");
  EXPECT_EQ(Sent("GiveUp"), 1u);
}

TEST_F(DiceGridReviveJourney, ARunResumedWithNoReviveToOfferIsGivenUp) {
  table.Script({tumbik});
  StartAtMenu();
  Open(true);
  LoseRound(0);
  Wait("DiceGridReviveDialog");
  // A revive index of -1 tells the app that there is none to offer. The resumed run must then be
  // given up without a tap from the player.
  standIn.server.Alter("DiceGridGame", "GetUserDiceGridGame", [](SFSObject& reply) {
    reply.PutSFSObject("user_dice_grid_game",
                       reply.GetSFSObject("user_dice_grid_game").PutInt("revive_index", -1));
  });
  LeaveAndResume();
  Tap("TournamentEndPage/backToMenu");
  EXPECT_EQ(Sent("GiveUp"), 1u);
}
