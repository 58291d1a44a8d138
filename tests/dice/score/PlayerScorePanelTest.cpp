/*
 * Tests the score panel: its rounds and multipliers, restored games, scrolling, hearts, turn shade
 * and claimed bonuses. Init lays out the board, then scores go to the current round and
 * IncrementRound moves on until CurrentRound is null. What the player sees is read back from the
 * screen by item name, and can differ from the panel's own total, as with a bonus that is only
 * displayed.
 */
#include "StageFixture.h"
#include "dice/effects/HotDiceBonusClaimEvent.h"
#include "dice/score/PlayerScorePanel.h"
#include "platform/ui/Burst.h"

using testing::ElementsAre;

namespace {

class PlayerScorePanelTest : public StageFixture {
 protected:
  QStringList Texts(const QString& name) {
    QStringList texts;
    for (QQuickItem* item : Screen::Active(name)) texts.append(Screen::TextOf(item));
    return texts;
  }

  PlayerScorePanel* panel = Show<PlayerScorePanel>("PlayerScorePanel {}");
};

TEST_F(PlayerScorePanelTest, MultipliersRunFromTheStartByTheStepUntilOne) {
  // Each round scores 100 times its multiplier. From 1 with step 1 that is 100 + 200 + 300 = 600.
  // From 3 with step -1 the last round falls to 1 and loses its label, yet still adds its 100. A
  // constant 1 shows no labels at all.
  const struct {
    int start, step;
    QStringList labels;
    int total;
  } cases[] = {{1, 0, {}, 300},
               {2, 0, {"2x", "2x", "2x"}, 600},
               {1, 1, {"1x", "2x", "3x"}, 600},
               {3, -1, {"3x", "2x"}, 600}};
  for (const auto& row : cases) {
    // The new panel is created before the old one is destroyed, and the member already points at
    // it by then.
    Destroy(std::exchange(panel, Show<PlayerScorePanel>("PlayerScorePanel {}")));
    panel->Init(3, row.start, row.step);
    for (; panel->CurrentRound(); panel->IncrementRound()) panel->CurrentRound()->ChangeScore(0, 100, 0);
    Step();
    EXPECT_EQ(Texts("multiplier"), row.labels);
    EXPECT_EQ(Text("totalScore").toInt(), row.total);
  }
}

TEST_F(PlayerScorePanelTest, OnlyARiseFloatsTheMultiplier) {
  panel->Init(3, 3, 0);
  RoundItem& round = *panel->CurrentRound();
  // The change is tripled: (350 - 150 + 100) x 3 = 900. The later drop from 350 to 300 takes away
  // 50 x 3 and leaves 750.
  round.ChangeScore(150, 350, 100);
  EXPECT_EQ(round.score, 900);
  EXPECT_THAT(Texts("flyingMultiplier"), ElementsAre("3x"));
  // Lets the first label finish, so that an empty list afterwards shows that the drop launched
  // none.
  Run(1);
  round.ChangeScore(350, 300, 0);
  EXPECT_EQ(round.score, 750);
  EXPECT_THAT(Texts("flyingMultiplier"), ElementsAre());
}

TEST_F(PlayerScorePanelTest, ARestoredGameShowsItsRoundsAndIgnoresThoseOutsideTheBoard) {
  panel->Init(4);
  // On a board of four, index 4 is out of range and is ignored. The round without a score reads
  // "Dornel". The timed-out round shows 0 and its 300 is left out of the total, so 450 remains.
  // Index 3 was not restored and stays blank.
  panel->Init(std::vector<Round>{{.score = 450, .resetRound = 1, .index = 0},
                                 {.index = 1},
                                 {.score = 300, .index = 2, .timeout = 1},
                                 {.score = 999, .index = 4}});
  Step();
  EXPECT_THAT(Texts("roundScore"), ElementsAre("450", "Dornel", "0", ""));
  EXPECT_EQ(Text("totalScore"), "450");
  EXPECT_TRUE(Shows("round#0/usedResetRound") && Shows("round#2/timedOut"));
  EXPECT_EQ(panel->CurrentRound(), nullptr);
  // The last bank's effect still plays, with no round left to scroll to.
  EXPECT_NO_THROW(panel->AddScoreEffect());
  EXPECT_TRUE(panel->scoreParticle->IsPlaying());
}

TEST_F(PlayerScorePanelTest, TheCurrentRoundStaysInViewFromAnyResumedRound) {
  for (const int resumed : {0, 7}) {
    Destroy(std::exchange(panel, Show<PlayerScorePanel>("PlayerScorePanel {}")));
    panel->TurnOffTimer();
    panel->Init(10, 1, 0);
    // The board has to exist before the played rounds are restored onto it. Seven of them make
    // play resume well down the list.
    panel->Init(std::vector<Round>(resumed));
    for (; panel->CurrentRound(); panel->IncrementRound()) {
      Run(0.6);
      EXPECT_GT(Screen::ShownRect(panel->CurrentRound()).height(), 60) << panel->RoundIndex();
      panel->AddScoreEffect();
    }
  }
}

TEST_F(PlayerScorePanelTest, TimeoutsBreakTheLastOfTwoToFourHearts) {
  // The limit is held between two and four hearts: 0 gives two and 9 gives four. Used timeouts
  // cannot break more hearts than there are, so 5 out of 3 breaks three.
  const struct { int limit, used, whole, broken; } cases[] = {{0, 0, 2, 0}, {3, 5, 0, 3}, {9, 1, 3, 1}};
  for (const auto& row : cases) {
    panel->Init(1, row.limit);
    panel->UpdateTimeout(row.used);
    EXPECT_EQ(Screen::Active("heart").size(), row.whole);
    EXPECT_EQ(Screen::Active("brokenHeart").size(), row.broken);
  }
  // With one of four broken, it is the last icon, so hearts break from the end.
  EXPECT_TRUE(panel->timeoutIcons[3]->GetBool("broken"));
  // Such a board's cells have no multiplier effect to play.
  panel->CurrentRound()->ChangeScore(0, 100, 0);
  EXPECT_THAT(Texts("flyingMultiplier"), ElementsAre());
}

TEST_F(PlayerScorePanelTest, ALateFadeDoesNotUncoverThePanelInTheOthersTurn) {
  panel->ToggleTurn(true);
  // Hands the turn over while the fade is still running. If that fade were left to finish, it
  // would clear the shade a second later.
  Run(0.2);
  panel->ToggleTurn(false);
  Run(1);
  EXPECT_TRUE(Shows("turnShade"));
}

TEST_F(PlayerScorePanelTest, AClaimedBonusLandsOnItsOwnersTotalUnlessABankDropsIt) {
  Show<PlayerScorePanel>("PlayerScorePanel { isRival: true; x: 540 }")->Init(2);
  panel->Init(2);
  panel->CurrentRound()->SetScore(1500);
  Shared<HotDiceBonusClaimEvent>().RaiseHotDiceBonusClaimedEvent(200);
  Run(1);
  EXPECT_EQ(Text("scorePanel/totalScore"), "1700");
  EXPECT_EQ(Text("rivalScorePanel/totalScore"), "0");
  // The bonus is added to the displayed total only, and the panel's own total stays at 1500.
  EXPECT_EQ(panel->TotalScore(), 1500);

  Shared<HotDiceBonusClaimEvent>().RaiseHotDiceBonusClaimedEvent(200);
  // Setting the score before the bonus has landed drops it, so the display returns to 1500 and not
  // 1700.
  panel->CurrentRound()->SetScore(1500);
  Run(1);
  EXPECT_EQ(Text("scorePanel/totalScore"), "1500");
}

}  // namespace
