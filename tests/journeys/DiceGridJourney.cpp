#include "DiceGridFixture.h"
#include "TournamentSteps.h"
#include "dicegrid/play/DiceGridGameHandler.h"
#include "standin/core/Time.h"

class DiceGridJourney : public DiceGridFixture {
 protected:
  // A lost round says at once that it goes into a box, with the boxes in sight, and the bank button, as live
  // as ever, asks for one.
  void ExpectToBeAskedForABox(const QString& shot) {
    Expect("toast", "یک خانه را انتخاب کن!");
    Gone("tumbikEffect", 0.5);
    Run(0.3);
    ExpectTheToastToHideNoBox();
    Shot(shot);
    const BankButton& bank = *table.Board().bankButton;
    // The button must look live although no box is chosen yet: its normal picture is compared, and
    // its effect must be visible.
    EXPECT_EQ(bank.mainImg->art, bank.normalSprite);
    EXPECT_TRUE(bank.effectGO->isVisible());
    // The first toast has to be gone before the tap, or the second wait for the same text would be
    // met by the old one.
    Gone("toast");
    // The count is taken before the tap and compared after it, so a bank without a box must prompt
    // the player and send nothing.
    const size_t banks = Sent("Bank");
    Tap("bank");
    Expect("toast", "یک خانه را انتخاب کن!");
    EXPECT_EQ(Sent("Bank"), banks);
    Run(0.3);
    ExpectTheToastToHideNoBox();
  }

  void ExpectTheToastToHideNoBox() {
    const QRectF toast = Screen::ShownRect(Wait("toast"));
    // An empty rectangle intersects nothing, so without this stop the loop below would pass
    // without having checked anything.
    ASSERT_FALSE(toast.isEmpty());
    for (const QQuickItem* box : Get<DiceGridBoardManager>("grid")->boxHolder->childItems())
      EXPECT_FALSE(toast.intersects(Screen::ShownRect(box))) << Screen::Describe(box).toStdString();
  }
};

TEST_F(DiceGridJourney, FromTheLeaderboardToAWonBoard) {
  // The six throws go in order: two banked rounds, the throw that the reset drops, the tumbik, the
  // throw after the untumbik, and the one that the extra die joins.
  table.Script({threeOnes, threeOnes, threeOnes, tumbik, threeOnes, threeOnes});
  // The extra die shifts the script by a face, which these throws do not mind.
  for (int round = 0; round < 12; ++round) table.Script({{1, 1, 1, 1, 1, 1}});
  StartAtMenu();
  EnterTournament(*this, tournament);
  Wait("TutorialInfoDialog");
  Run(4);
  Shot("grid-tutorial");
  Tap("TutorialInfoDialog/close");
  Run(1);
  EXPECT_FALSE(table.Board().cup->IsEnabled());
  Shot("grid-intro");

  RollAndKeep();
  EXPECT_TRUE(Shows("box1/highlight"));
  EXPECT_FALSE(Shows("box5/highlight"));
  BankInto(2);

  // The second round goes into box 4, whose bomb opens its tutorial on the choice. That dialog
  // must be closed before the bank button can be tapped.
  RollAndKeep();
  Choose(4);
  Run(0.5);
  Shot("grid-bomb-tutorial");
  Tap("BombTutorialDialog/close");
  Gone("BombTutorialDialog");
  Shot("grid-armed");
  Tap("bank");
  Run(1.05);
  Shot("grid-explosion");
  EXPECT_FALSE(table.Board().cup->IsEnabled());
  ExpectServersBoard();
  EXPECT_EQ(Text("box2/diceCount"), "4");
  EXPECT_FALSE(Shows("box4/bomb"));
  for (const char* clip : {"wick", "explosion", "layer"}) EXPECT_TRUE(sounds.contains(clip)) << clip;

  table.Roll();
  Tap("resetRound");
  table.Roll();
  ExpectToBeAskedForABox("grid-tumbik");
  Tap("untumbik");
  RollAndKeep();
  Choose(0);
  // Box 0 previews three times the round's score, and the preview is read before the bank. The
  // round has by now used both a reset and an untumbik, so both marks must show together.
  EXPECT_EQ(Text("box0/score"), QString::number(3 * table.Board().CurrentScore()));
  EXPECT_TRUE(Shows("resetRoundMark") && Shows("untumbikMark"));
  Run(0.5);
  Shot("grid-combo");
  Tap("bank");
  ExpectServersBoard();

  table.Roll();
  Tap("extraDice");
  Run(0.5);  // No die can be picked until the payment is answered.
  table.TapDice({5});
  Wait("extraDiceMark");
  Run(3);
  table.KeepBest();
  BankInto(1);
  // A purchase is told of as it is made, a power-up's use once it has taken hold.
  const QString used = QString("design DiceGrid:Buttons:PowerUps:%1:").arg(tournament);
  for (const QString& event :
       {QString("resource Sink resetRound 1 DiceGrid ResetRound"), used + "ResetRound 1",
        QString("resource Sink untumbik 1 DiceGrid Untumbik"), used + "Untumbik 1",
        QString("resource Sink extraDice 1 DiceGrid ExtraDice"), used + "ExtraDice 1"})
    EXPECT_EQ(analytics.count(event), 1) << event.toStdString();

  RollAndKeep();
  // The result has three states: no value while there is no ribbon to judge, false while it leaves
  // the total clear, true when it covers it. The loop fails on true, and the flag proves that a
  // ribbon was seen at least once.
  bool grown = false;
  for (double passed = 0; passed < 1; passed += 0.1) {
    const auto covers = table.RibbonHidesTheTotal();
    grown |= covers.has_value();
    EXPECT_NE(covers, true) << "the cheer's ribbon hides the kept dice's total";
    Run(0.1);
  }
  EXPECT_TRUE(grown);
  Shot("grid-hot-dice");  // the bonus's stars fly behind the round's caption
  BankInto(8);
  Shot("grid-late");
  for (const int box : {2, 3, 4, 5, 6}) {
    // The server's run is asked afresh on each pass, since earlier rounds and the explosion may
    // have closed a box already.
    if (!ServerRun().grid.IsOpen(box)) continue;
    RollAndKeep();
    BankInto(box);
  }
  RollAndKeep();
  Choose(7);
  // The expected total is the server's score plus the preview on box 7. It must be read before the
  // bank, which brings the end page.
  const int total = ServerRun().score + Text("box7/score").toInt();
  Tap("bank");
  Wait("TournamentEndPage");
  Run(6);
  Shot("grid-won");
  EXPECT_TRUE(Text("TournamentEndPage").contains(QString::number(total)));
  Tap("TournamentEndPage/backToMenu");
  WaitForScene(SceneName::Menu);
}

TEST_F(DiceGridJourney, TheControlsStayHonest) {
  SkipTutorials();
  table.Script({threeOnes, threeOnes});
  // The board has to open from a reply without a leaderboard and with a played box on layer 7 that
  // holds no scores, and still agree with the server.
  standIn.server.Alter("DiceGridGame", "GetUserDiceGridGame", [](SFSObject& reply) {
    reply.RemoveElement("leaderboard");
    const SFSObject beyond = SFSObject().PutInt("layer", 7).PutSFSArray("scores", {});
    SFSArray boxes;
    boxes.AddSFSObject(beyond);
    reply.PutSFSObject("user_dice_grid_game",
                       reply.GetSFSObject("user_dice_grid_game").PutSFSArray("played_scores", boxes));
  });
  // Two seconds of delay leave time to tap a box while the first roll is unanswered; the
  // three-second run below outlasts it.
  standIn.server.Delay("DiceGridGame", "FirstRoll", 2);
  standIn.server.Alter("DiceGridGame", "ExtraDiceTransaction",
                       [](SFSObject& reply) { reply.RemoveElement("success"); });
  StartAtMenu();
  Open(true);
  Run(3);
  ExpectServersBoard();
  const BankButton& bank = *table.Board().bankButton;

  table.Roll();
  // This early tap must not leave the box chosen. If it did, the next tap on box 2 would take the
  // choice back, and the bank would be off where it is expected to be on.
  Choose(2);
  Run(3);
  EXPECT_FALSE(bank.IsEnabled()) << "nothing is set aside";
  table.KeepBest();
  Choose(2);
  EXPECT_TRUE(bank.IsEnabled());
  Choose(2);
  EXPECT_FALSE(bank.IsEnabled()) << "the choice was taken back";

  Tap("tutorialButton");
  Tap("TutorialInfoDialog/close");
  Run(0.5);
  EXPECT_TRUE(Shows("box4/bomb")) << "the bombs fly in only once";

  // The reply comes without its "success" entry, which counts as a refusal, so the turn must go on
  // as if no extra die had been asked for.
  Tap("extraDice");
  Run(1);
  Choose(4);
  EXPECT_TRUE(bank.IsEnabled()) << "a refused extra die gives the turn back";

  // The altered and delayed replies end here, so that the next game is loaded from the server's
  // own answers.
  standIn.server.ClearIntercepts();
  // Playing again must create a new run, which shows as a different id on the server.
  const int first = ServerRun().id;
  Tap("exit");
  Tap("playAgain");
  Wait("TournamentStartPage");
  Gone("TournamentStartPage");
  EXPECT_NE(ServerRun().id, first);
}

TEST_F(DiceGridJourney, TheLadderBoardPricesItsUntumbiksAndLightsEveryBoxForALostRound) {
  SkipTutorials();
  // Its tournament has yet to begin in the catalogue.
  standIn.catalogue.EditRow("tournament_array", ladderTournament,
                            SFSObject().PutLong("start_time", standin::Now() - 3'600'000));
  playing = ladderTournament;
  table.Script({threeOnes, tumbik, threeOnes, threeOnes, tumbik, threeOnes});
  StartAtMenu();
  EnterTournament(*this, ladderTournament);
  WaitForScene(SceneName::DiceGrid);
  Gone("TournamentStartPage");
  EXPECT_TRUE(Shows("box11") && !Shows("box12"));
  ExpectServersBoard();
  const int untumbiks = player.Balance("untumbik");

  RollAndKeep();
  table.Roll();
  Expect("usesLeft", "3");
  Tap("keep");
  ExpectServersBoard();
  EXPECT_EQ(player.Balance("untumbik"), untumbiks - 1);
  EXPECT_TRUE(Shows("box0/highlight")) << "an untumbik keeps the round's dice";
  BankInto(0);

  // Four columns wide, the bomb in the bottom corner reaches boxes 4, 5 and 9, of which only 5 has a layer
  // below.
  RollAndKeep();
  Choose(8);
  Tap("bank");
  Run(0.5);
  Shot("grid-ladder-bomb");
  ExpectServersBoard();
  // Box 8 was banked and box 5 was caught by its bomb, so both stand on layer 1. Box 2 is out of
  // reach and stays on layer 0.
  for (const int box : {5, 8}) EXPECT_EQ(Box(box).CurrentLayer(), 1) << box;
  EXPECT_EQ(Box(2).CurrentLayer(), 0);

  // The wait is for the reply itself, so the checks that follow see the board with the offer still
  // undecided.
  int rollsAnswered = 0;
  Shared<DiceGridGameHandler>().FirstRollReceive.Subscribe(this, [&] { ++rollsAnswered; });
  table.Roll();
  WaitUntil("the lost roll is answered", [&] { return rollsAnswered == 1; });
  // Until the offer is turned down, no box and no bank may take the round from it.
  EXPECT_TRUE(Shows("gridBlocker"));
  EXPECT_FALSE(table.Board().bankButton->mainButton->interactable);
  Tap("giveUpRound");
  Gone("giveUpRound");
  Run(0.5);
  Shot("grid-ladder-lost-round");
  // Box 0 is left out because it was banked earlier. Each other box must be lit or still hold an
  // active bomb.
  for (int box = 1; box < 12; ++box)
    EXPECT_TRUE(Shows(QString("box%1/highlight").arg(box)) || Box(box).HasActiveBomb()) << box;
  ExpectToBeAskedForABox("grid-ladder-box-asked");
  Choose(5);
  Tap("bank");
  Wait("DiceGridReviveDialog");
  // A lost round is banked like any other: the request names the chosen box, 5, and carries a
  // score of 0.
  const SFSObject bank = standIn.server.Received("DiceGridGame", "Bank").back();
  EXPECT_EQ(bank.GetInt("grid_index"), 5);
  EXPECT_EQ(bank.GetInt("score"), 0);
}
