/*
 * Closes a game in the middle of a round and opens it again, to check that dice, points, paid
 * power-ups and open offers are as they were. The tests script the rolls, play up to the point of
 * interest, call CloseAndResume, and then bank to prove that the restored round still counts
 * correctly.
 */
#include "NormalGameFixture.h"

namespace {

class ResumeJourney : public NormalGameFixture {
 protected:
  void CloseAndResume() {
    Run(0.5);
    Quit();
    Start(tournamentId, false);
  }

  void RollAndKeep() {
    table.Roll();
    table.KeepBest();
  }
};

}  // namespace

TEST_F(ResumeJourney, ARoundGoesOnWithItsRowsBonusAndMultiplier) {
  // The marks stand at 100 and 1000. The banked 100 reaches the first, while the 3500 shown later
  // is not banked and so must not reach the second.
  standIn.catalogue.EditRow("check_points", 5, SFSObject().PutInt("score", 100));
  standIn.catalogue.EditRow("check_points", 6, SFSObject().PutInt("score", 1000));
  table.Script({loneOne, straight, loneOne, {0, 5, 5, 5, 1, 1}, loneOne});
  Start(multiplied);
  RollAndKeep();
  Bank(100);
  RollAndKeep();
  RollAndKeep();
  table.Roll();
  ExpectTotal(3500);

  CloseAndResume();
  ExpectTotal(3500);
  EXPECT_EQ(table.Tray(), (standin::Faces{0, 5, 5, 5, 1, 1}));
  EXPECT_EQ(Screen::Active("reached").size(), 1) << "unbanked points reach no checkpoint";
  Shot("resume-mid-round");
  table.KeepBest();
  Expect("hotDiceBonus", "+200");
  RollAndKeep();
  // The five dice kept give 700, the second hot dice 200 and the lone one 100. Doubled, that is
  // 2000 on top of 3500, so 5500.
  Bank(3500 + 2 * (700 + 200 + 100));
  EXPECT_EQ(player.Balance("gem"), 200 - 20) << "one entry";
}

TEST_F(ResumeJourney, AnExtraDieThatWasPaidForIsStillToBePicked) {
  table.Script({loneOne, {6, 6, 6, 6, 6, 6}});
  Start(plain);
  table.Roll();
  Tap("extraDice");

  CloseAndResume();
  Expect("boardMessage", "یک تاس انتخاب کن تا دوباره بچرخه");
  table.TapDice({1});
  // The die was paid for before the close, so the pick alone must be enough to send the request.
  WaitUntil("the die is rolled", [&] { return Sent("ExtraDice") == 1; });
  table.KeepBest();
  Bank(700);
  EXPECT_EQ(player.Balance("extraDice"), 2);
}

TEST_F(ResumeJourney, ATumbikKeepsItsOneUntumbikAndNoMore) {
  table.Script({loneOne, tumbik, {0, 5, 2, 3, 4, 6}, tumbik});
  Start(plain);
  RollAndKeep();
  table.Roll();

  CloseAndResume();
  ExpectTotal(100);
  Tap("untumbik");

  CloseAndResume();
  EXPECT_TRUE(table.Board().bankButton->IsEnabled()) << "the saved points can be banked";
  RollAndKeep();
  table.Roll();
  Run(0.5);
  // The one untumbik was used before the second close, so the second tumbik must end the round
  // with nothing.
  EXPECT_FALSE(Shows("untumbik"));
  Bank(0);
}

TEST_F(ResumeJourney, TheLaddersOfferComesBackWithAllThatIsAtStake) {
  table.Script({straight, loneOne, tumbik, tumbik});
  Start(ladder);
  RollAndKeep();
  RollAndKeep();
  table.Roll();

  CloseAndResume();
  Expect("atStake", "1800");
  Tap("keep");
  Bank(1800);
}
