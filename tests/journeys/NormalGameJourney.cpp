#include <QQuickWindow>
#include <QRandomGenerator>

#include "NormalGameFixture.h"
#include "normalgame/play/NormalGameHandler.h"
#include "standin/extensions/TournamentExtension.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

class NormalGameJourney : public NormalGameFixture {
 protected:
  QString OwnRank() { return Text("myLeaderboardRow/rank"); }
  // The changes are written as JSON and name just the fields to edit in the row with this id.
  void Edit(const QString& table, int id, const QString& changes) {
    standIn.catalogue.EditRow(table, id, SFSObject::NewFromJsonData(changes));
  }
};

// The parameter is the id of the tournament to play, so the same test runs once for each value
// given at the end.
class NormalGameJourneyOnASlowLink : public NormalGameFixture, public testing::WithParamInterface<int> {};

}  // namespace

TEST_F(NormalGameJourney, AWholeGameFromStartPageToEndPage) {
  // Removing the stored mark makes the checkpoint tip count as not yet seen, so it shows in this
  // game.
  LocalData::Map().RemoveElement("checkpoint_tutorial_show");
  table.Script({loneOne,
                {0, 5, 5, 2, 3, 4},
                straight,
                {2, 2, 2, 3, 3, 3},
                loneOne,
                tumbik,
                loneOne,
                tumbik,
                {0, 1, 2, 3, 4, 4},
                {5, 2, 3, 4, 6, 6},
                {1, 1, 2, 3, 4, 6},
                {1, 6, 6, 2, 3, 4},
                {5, 2, 3, 6, 4, 4},
                {2},
                {2, 2, 3, 3, 4, 4},
                loneOne,
                loneOne});
  StartAtMenu();
  Open(plain);
  Run(1);
  Shot("game-start-page");
  Wait("checkPointTip");
  Run(1);
  Shot("game-checkpoint-tip");
  Tap("checkPointTip/close");
  const int firstRank = OwnRank().toInt();

  table.Roll();
  table.TapDice({0});
  table.Roll();
  // A zero stands for the die already set aside, so dice keep their positions from throw to throw.
  EXPECT_EQ(table.Tray(), (standin::Faces{0, 5, 5, 2, 3, 4}));
  // The dice tapped are 5, 5 and 2. The 2 scores nothing, so the bank stays off until it is tapped
  // again and put back. The lone one gives 100 and the fives 50 each, which makes the 200 banked.
  table.TapDice({1, 2, 3});
  EXPECT_FALSE(table.Board().bankButton->IsEnabled());
  table.TapDice({3});
  Run(1);
  Shot("game-turn");
  Bank(200);
  Tap("exit");
  Run(0.5);
  Shot("game-exit-menu");
  Tap("GameOptionsDialog/close");

  // Hot dice twice, with bonuses of 100 and 200.
  table.Roll();
  table.KeepBest();
  Expect("hotDiceBonus", "+100");
  Run(0.6);
  Shot("game-hot-dice");
  // Written maximum first, so that it reads 1 / 3 in the right-to-left line.
  Expect("hotDiceCount", "3 / 1");
  Shot("game-hot-dice-count");
  table.Roll();
  table.KeepBest();
  Expect("hotDiceBonus", "+200");
  table.Roll();
  table.KeepBest();
  // The round adds 4400 to the 200 before it: 1500 for the straight, 100 for the first hot dice,
  // 2500 for the two triples, 200 for the second hot dice and 100 for the lone one.
  Bank(4600);
  WaitUntil("two checkpoints are ticked", [] { return Screen::Active("reached").size() == 2; });
  Run(6);
  // A better place has a smaller number, so the rank must have fallen.
  EXPECT_LT(OwnRank().toInt(), firstRank);
  Shot("game-checkpoints");
  Tap("exit");
  Run(0.5);
  EXPECT_EQ(Screen::Active("GameOptionsDialogWithCheckpoints/checkPoint").size(), 2);
  Shot("game-exit-menu-checkpoints");
  Back();

  table.Roll();
  Wait("tumbikEffect");
  Run(0.5);
  Shot("game-tumbik");
  // The round lost to the tumbik adds nothing, so the total stays where it was.
  Bank(4600);

  table.Roll();
  table.KeepBest();
  table.Roll();
  Tap("untumbik");
  table.Roll();
  table.KeepBest();
  // The untumbik saves the 100 set aside before the bad throw, and the throw after it adds another
  // 100.
  Bank(4800);

  table.Roll();
  table.KeepBest();
  Tap("resetRound");
  // The five kept before the reset is worth 50, and it must not be in the total. The next throw
  // has two ones, which bring 200.
  ExpectTotal(4800);
  table.Roll();
  table.KeepBest();
  Wait("resetRoundDisabled");
  Bank(5000);

  table.Roll();
  Tap("extraDice");
  Run(0.7);
  Shot("game-extra-die");
  // The picked die becomes a six beside the two already there. With the one, that is 600 and 100,
  // so the total goes from 5000 to 5700.
  table.TapDice({3});
  WaitUntil("the die is a six", [&] { return Sent("ExtraDice") == 1; });
  table.KeepBest();
  Bank(5700);
  for (const char* powerUp : {"untumbik", "resetRound", "extraDice"}) EXPECT_EQ(player.Balance(powerUp), 2);

  // The hot dice is banked before its bonus counts, and the bonus must not reach the round after.
  for (const int total : {5750, 7250, 7350}) {
    table.Roll();
    table.KeepBest();
    // The second of these rounds earns 1500 with all its dice kept. The third then adds 100 and no
    // more; a bonus carried over would show as a higher total.
    Bank(total);
  }
  table.Roll();
  table.KeepBest();
  Run(0.5);
  Shot("game-last-round");
  Tap("bank");
  Expect("TournamentEndPage/finalScore", "7450");
  Run(3);
  Shot("game-end-page");
  // The server's record of the tournament must agree with the score on the end page.
  EXPECT_EQ(standIn.Get<standin::TournamentExtension>().Score(player, plain), 7450);
  EXPECT_THAT(analytics, IsSupersetOf({"design Gameplay:HotDice", "design GamePlay:PowerUps:ResetRound 1",
                                       "resource Sink untumbik 1 NormalTournaments Untumbiks",
                                       "design NormalTournaments:1:CheckPointsReached:3",
                                       "design NormalTournaments:1:Finished"}));
  Tap("TournamentEndPage/backToMenu");
  WaitForScene(SceneName::Menu);
}

TEST_F(NormalGameJourney, TheLadderKeepsAnEarlyChoiceAndEndsAtItsLimit) {
  table.Script({loneOne, tumbik, tumbik, tumbik, tumbik, tumbik, loneOne});
  Start(ladder);
  standIn.server.Delay("NormalGame", "", 1);
  table.Roll();
  table.KeepBest();
  // The offer counts down through three uses while the 100 at stake is kept. The fourth tumbik
  // comes with no use left, so the round ends and banks nothing.
  for (const char* usesLeft : {"3", "2", "1"}) {
    table.Roll();
    Expect("usesLeft", usesLeft);
    EXPECT_EQ(Text("atStake"), "100");
    Shot("game-ladder-offer");
    Tap("keep");
  }
  table.Roll();
  Wait("tumbikEffect");
  Bank(0);
  EXPECT_EQ(player.Balance("untumbik"), 0);
  EXPECT_EQ(player.Balance("gem"), 200 - 24);

  table.Roll();
  Wait("giveUpRound");
  // The exit menu takes the place of the offer, and closing it must bring the offer back, still
  // undecided.
  Tap("exit");
  Gone("giveUpRound");
  Tap("GameOptionsDialog/close");
  Tap("giveUpRound");
  table.Roll();
  // Rounds count from zero: the first was lost, the second given up, so this throw belongs to
  // index 2.
  EXPECT_EQ(ServerGame().round.index, 2);
}

// A tumbik while the rules are open queues its offer behind them, and a dialog closed while it still opens
// lets taps through to the board: only the offer's own choice may end the round.
TEST_F(NormalGameJourney, ALadderOfferHeldBackByADialogLeavesTheRoundToItsChoice) {
  table.Script({loneOne, tumbik, loneOne});
  Start(ladder);
  table.Roll();
  table.KeepBest();
  // The offer is held back by the open rules, so the reply has to be noticed through the handler
  // and not on the screen.
  int rollsAnswered = 0;
  Shared<NormalGameHandler>().RollReceive.Subscribe(this, [&] { ++rollsAnswered; });
  Tap("cup");
  Tap("rulesButton");
  WaitUntil("the lost roll is answered", [&] { return rollsAnswered == 1; });
  EXPECT_FALSE(Shows("giveUpRound"));
  // The click goes to the button itself, past whatever lies over it, to stand for a tap that slips
  // through to the board.
  table.Board().bankButton->mainButton->Click();
  Tap("GameRulesDialog/close");
  table.Board().bankButton->mainButton->Click();
  Tap("giveUpRound");
  Gone("giveUpRound");
  table.Roll();
  // The single bank request comes from giving the round up. Had either direct click ended the
  // round, there would be another request or a later round index.
  EXPECT_EQ(Sent("Bank"), 1);
  EXPECT_EQ(ServerGame().round.index, 1);
  EXPECT_FALSE(Shows("MessageDialog"));
}

TEST_F(NormalGameJourney, AMultiplierCountsTheBonusOnceAcrossAReset) {
  for (const char* key : {"multiplier_tutorial_show", "checkpoint_tutorial_show"})
    LocalData::Map().RemoveElement(key);
  table.Script({loneOne, straight, loneOne, loneOne});
  Stage::Current().Window().resize(540, 1200);
  Start(multiplied);
  Run(1);
  Shot("game-multiplier-tip");
  // The first game that has both explains them one after the other.
  EXPECT_FALSE(Shows("checkPointTip"));
  Tap("multiplierTip/close");
  Wait("checkPointTip");
  Run(1);
  Shot("game-second-tip");
  EXPECT_FALSE(Shows("multiplierTip"));
  Tap("checkPointTip/close");
  table.Roll();
  table.KeepBest();
  Bank(100);
  for (int roll = 0; roll < 2; ++roll) {
    table.Roll();
    table.KeepBest();
  }
  Run(0.3);
  Shot("game-multiplier");
  Tap("resetRound");
  table.Roll();
  table.KeepBest();
  // The reset takes back the last throw but leaves the straight and its hot dice. That gives 1500
  // + 100 + 100, doubled to 3400, on top of the first 100. A bonus counted twice would make 3700
  // instead of 3500.
  Bank(100 + 2 * (1500 + 100 + 100));
}

TEST_F(NormalGameJourney, ATipStillWaitingWhenTheAppEndsShowsInTheNextGame) {
  for (const char* key : {"multiplier_tutorial_show", "checkpoint_tutorial_show"})
    LocalData::Map().RemoveElement(key);
  Start(multiplied);
  Wait("multiplierTip");
  // The app is ended with the first tip open and the second still waiting. Only the tip that was
  // shown may be marked as seen.
  Kill();
  EXPECT_TRUE(LocalData::Map().ContainsKey("multiplier_tutorial_show"));
  EXPECT_FALSE(LocalData::Map().ContainsKey("checkpoint_tutorial_show"));

  Launch();
  WaitForScene(SceneName::Menu);
  Open(plain);
  Wait("checkPointTip");
  Kill();
  EXPECT_TRUE(LocalData::Map().ContainsKey("checkpoint_tutorial_show"));
}

TEST_F(NormalGameJourney, AnExtraDieHoldsTheOtherControlsOffUntilItIsPickedOrRefused) {
  table.Script({{1, 1, 2, 3, 4, 6}});
  Start(plain);
  table.Roll();
  table.KeepBest();
  Tap("extraDice");
  Run(0.5);
  // Die 0 is one of the ones already set aside, so this tap picks nothing and the choice of a die
  // stays open, with the other controls off.
  table.TapDice({0});
  EXPECT_FALSE(Shows("extraDice") || Shows("resetRound") || table.Board().cup->IsEnabled() ||
               table.Board().bankButton->IsEnabled());

  standIn.server.Alter("NormalGame", "ExtraDiceTransaction",
                       [](SFSObject& reply) { reply.RemoveElement("success"); });
  table.Script({loneOne});
  Open(plain);
  table.Roll();
  Tap("extraDice");
  // Without "success" in the reply the extra die is refused: its button comes back, and the
  // picking mode, its message and the used mark must all be absent.
  Wait("extraDice");
  EXPECT_FALSE(table.Board().IsInSelectExtraDiceMode() || Shows("boardMessage") || Shows("usedExtraDice"));
}

TEST_F(NormalGameJourney, TheExitMenuPlaysAgainForFreeOrRefusesOrLeaves) {
  // The interval is in milliseconds, so a free entry comes back after 20 seconds. With no gems,
  // playing again is refused until then.
  Edit("tournament_array", ladder, R"({"free_entrance_interval": {"$long": 20000}})");
  player.SetBalance("gem", 0);
  Start(ladder);
  Tap("exit");
  Tap("playAgain");
  Expect("toast", "به اندازه کافی تاس ندارید!");
  // Waits out the whole interval, so the next attempt can enter for free.
  Run(20);
  // Goes back step by step until the exit menu is closed, as other dialogs may lie over it.
  while (Shows("playAgain")) {
    Back();
    Run(0.5);
  }

  Tap("exit");
  Tap("playAgain");
  Wait("TournamentStartPage");
  WaitUntil("a second game begins", [&] { return ServerGame().id == 2; });
  Tap("exit");
  Tap("backToMenu");
  WaitForScene(SceneName::Menu);
  EXPECT_THAT(analytics,
              IsSupersetOf({"design GamePlay:MenuButton:Rematch", "design GamePlay:MenuButton:MainMenu"}));
}

TEST_F(NormalGameJourney, OddCheckPointsAndAMissingLeaderboardDoNotStopAGame) {
  SetRoundCount(1);
  standIn.catalogue.SetList(302, {});
  Edit("check_points", 2, R"({"score": 100})");
  Edit("check_points", 3, R"({"score": 100, "reward_id": 521})");
  // Five ids are listed, but the board is to show three checkpoints, two of them with a reward.
  Edit("normal_game_array", plain, R"({"check_points_ids": [99, 2, 3, 4, 5]})");
  standIn.server.Alter("NormalGame", "GetUserGame",
                       [](SFSObject& reply) { reply.RemoveElement("leaderboard"); });
  table.Script({loneOne});
  Start(plain);
  EXPECT_EQ(Screen::Active("checkPoint").size(), 3);
  EXPECT_EQ(Screen::Active("checkPoint/reward").size(), 2);
  Shot("game-odd-checkpoints");
  table.Roll();
  table.KeepBest();
  Tap("bank");
  Expect("TournamentEndPage/finalScore", "100");
  // Two checkpoints share the score of 100, so the single lone one reaches both at once.
  EXPECT_THAT(analytics, Contains("design NormalTournaments:1:CheckPointsReached:2"));
}

TEST_F(NormalGameJourney, TheTournamentsEndStopsPlayAndARollInTheAirIsNeverSent) {
  const qint64 finish = standin::Now() + 40'000;
  standIn.catalogue.EditRow("tournament_array", plain, SFSObject().PutLong("finish_time", finish));
  table.Script({loneOne});
  Start(plain);
  table.Roll();
  table.KeepBest();
  Expect("MessageDialog/message", "زمان مسابقات به پایان رسید!", 40);
  // The message must come about two and a half seconds before the finish time, with 0.7 seconds
  // allowed on either side.
  EXPECT_NEAR(finish - standin::Now(), 2500, 700);

  // The cup is clicked directly, past the message that lies over the board, and the roll it may
  // start must not reach the server.
  table.Board().cup->button->Click();
  Answer("بازگشت");
  WaitForScene(SceneName::Menu);
  Run(1);
  EXPECT_EQ(Sent("Roll"), 0);
}

// The stand-in complains of any move or score that does not follow from the last reply.
TEST_P(NormalGameJourneyOnASlowLink, ImpatientTapsOnEverythingSendOneRequestAtATime) {
  SetRoundCount(4);
  player.SetBalance("gem", 10'000);
  table.Script({tumbik, loneOne, {1, 1, 1, 5, 5, 5}, {1, 1, 5, 5, 1, 5}, {1, 5, 1, 5, 1, 1}});
  Start(GetParam());
  double answeredAt = 0;
  // Each reply takes one second, and the time it lands is remembered. A request made at 10.0 is
  // answered at 11.0, so another at 10.4 fails the check as an overlap.
  standIn.server.Intercept("NormalGame", "", [&](standin::GameServer::Delivery& reply) {
    EXPECT_GE(Clock::Monotonic(), answeredAt) << qPrintable(reply.params.GetUtfString("Command"));
    reply.delaySeconds = 1;
    answeredAt = Clock::Monotonic() + 1;
  });

  const QStringList controls{"cup",  "bank", "resetRound", "untumbik", "extraDice", "keep", "giveUpRound",
                             "die0", "die1", "die2",       "die3",     "die4",      "die5"};
  // The seed is the tournament's id, so a failing run repeats with the same choice of controls.
  QRandomGenerator random(GetParam());
  for (int taps = 0; taps < 20'000 && standIn.complaints.empty() && !Shows("TournamentEndPage"); ++taps) {
    // A control that is absent gives null, and one that is covered is passed over, so the taps are
    // ones a player could make. A pass without a tap still moves the app on by a step.
    const QQuickItem* control = Screen::Find(controls[random.bounded(static_cast<int>(controls.size()))]);
    if (control && !Screen::Cover(control)) TapAt(Screen::ShownRect(control).center());
    Step();
  }
  // Four rounds need exactly four banks: more would mean a doubled request, fewer a game that got
  // stuck.
  EXPECT_EQ(Sent("Bank"), 4);
  EXPECT_TRUE(Shows("TournamentEndPage"));
}

INSTANTIATE_TEST_SUITE_P(Tournaments, NormalGameJourneyOnASlowLink, testing::Values(1, 2, 3));
