/*
 * Drives a dice board through throws, picks, scores and power-ups, and checks where each die ends
 * up and what the board raised on the way. Begin builds the board with a demo bot and two effects,
 * subscribes to the board's events and loads a round made by RoundOf. A test then taps dice or
 * starts one of the board's sequences, and Finish waits until that has ended and the dice have
 * settled. Places, Hinted and Strip read the present state, while Events returns what was raised
 * since its last call and forgets it.
 */
#include "StageFixture.h"
#include "app/player/User.h"
#include "dice/board/AIPlayer.h"
#include "dice/board/DiceBoardController.h"
#include "dice/effects/HotDiceBonusClaimEvent.h"
#include "platform/runtime/Space.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One digit for each die. In the tutorial, which these tests leave on, next values are plain.
Round RoundOf(const QString& values, const QString& rolls = "000000", const QString& nextValues = "111111") {
  // Character i of each string belongs to die i, so rolls and nextValues must be at least as long
  // as values. "152346" with "012222" makes die 1 a 5 of roll 1.
  Round round;
  round.rolled = true;
  for (int i = 0; i < values.size(); ++i) {
    Dice& dice = round.dices.emplace_back();
    dice.index = i;
    dice.value = values[i].digitValue();
    dice.rollIndex = rolls[i].digitValue();
    dice.nextValue = nextValues[i].digitValue();
  }
  return round;
}

// Works on a copy, so the same round can be used both ways. On the board its last roll then waits
// in the cup instead of lying on the tray.
Round Unrolled(Round round) {
  round.rolled = false;
  return round;
}

class DiceBoardTest : public StageFixture {
 protected:
  void Begin(const Round& round, bool ladder = false) {
    board = FindComponent<DiceBoardController>(Show(R"(Item {
      anchors.fill: parent
      DiceBoardController { id: board; anchors.bottom: parent.bottom }
      AIPlayer { objectName: "bot"; diceBoard: board; tumbikEffect: tumbik; hotDiceEffect: hot }
      AnimatedEffectLogic { id: tumbik; animator: Animations { objectName: "tumbik"; property bool show: true } }
      AnimatedEffectLogic { id: hot; animator: Animations { objectName: "hot"; property bool show: true } }
      DialogManager {}
      ToastMessageManager {}
    })"));
    auto game = std::make_shared<Game>();
    // With the ladder on, a scoreless roll raises the ladder event in place of tumbik.
    game->useLadderUntumbik = ladder;
    board->Init(Shared<User>(), game);
    board->RollScoreChanged.Subscribe(this, [this](int before, int now, int bonus) {
      // A bonus is written only when there is one: "0>100+300" against "100>200".
      events << QString("%1>%2").arg(before).arg(now) + (bonus ? QString("+%1").arg(bonus) : "");
    });
    board->OnHotDice.Subscribe(this, [this] { events << "hot"; });
    board->OnTumbik.Subscribe(this, [this] { events << "tumbik"; });
    board->OnLadderTumbik.Subscribe(this, [this] { events << "ladder"; });
    board->ExtraDicePicked.Subscribe(
        this, [this](DiceItem* item) { events << QString("picked%1").arg(item->Index()); });
    // Loaded after the subscriptions, because restoring a round raises score changes that tests
    // check as well.
    board->LoadRound(round);
    Run(0.6);
  }

  void TapDice(const QString& indices) {
    for (const QChar index : indices) {
      TapOver(QString("die") + index);
      Run(0.5);
    }
  }

  void Finish(const Task& task) {
    WaitUntil("the sequence's end", [&] { return task.IsFinished(); });
    // A task can end while dice are still moving, and Places marks a moving die.
    Run(0.6);
  }

  // Where each die has come to rest: c in the cup, t on the tray, or the number of its row.
  // The lists and the screen must agree.
  QString Places() const {
    // A die adds one character for each list that holds it, so a lost die shortens the text and a
    // doubled one lengthens it. A question mark means that list and screen disagree; a tilde
    // follows a die that is shifted, turned or scaled.
    QString places;
    for (DiceItem* item : board->diceItems) {
      QQuickItem* parent = item->parentItem();
      if (Contains(board->cup->Dices(), item)) places += parent == board->cup->diceHolder ? 'c' : '?';
      if (Contains(board->TrayDices(), item))
        places += parent == board->dicePlaces[item->Index()] ? 't' : '?';
      for (int row = 0; const RollItem* roll : board->ruleScoreController->rollItems) {
        const bool placed = roll->isAncestorOf(item) && Contains(board->RuleBoxDices(), item);
        if (Contains(roll->GetDiceItems(), item)) places += placed ? QString::number(row) : "?";
        ++row;
      }
      if (item->position() != QPointF() || item->rotation() != 0 || item->scale() != 1) places += '~';
    }
    return places;
  }

  QString Hinted() const {
    QString hinted;
    for (const DiceItem* item : board->diceItems) {
      if (item->hintHolder->isVisible()) hinted += QString::number(item->Index());
    }
    return hinted;
  }

  QString Strip() {
    QStringList boxes;
    // The number of boxes read so far is the index of the next one, so the loop stops at the first
    // index without an active box.
    while (const QQuickItem* box = Screen::Active(QString("ruleScore#%1").arg(boxes.size())).value(0)) {
      boxes << box->property("text").toString();
    }
    return boxes.join(' ');
  }

  QString Events() { return std::exchange(events, {}).join(' '); }
  bool EffectShows(const QString& name) { return stage.Canvas().findChild<Animator*>(name)->GetBool("show"); }

  DiceBoardController* board = nullptr;
  QStringList events;
};

TEST_F(DiceBoardTest, TapsMoveDiceBetweenTrayAndRowAndTheStripFollows) {
  Begin(RoundOf("454314"));
  // The values in tap order are 5, 4, 4, 4, 1. The 5 gives 50, a lone 4 spoils the row to 0, the
  // third 4 makes 400 + 50, and the 1 brings it to 550.
  TapDice("10254");
  EXPECT_EQ(Places(), "000t00");
  EXPECT_EQ(Strip(), "100 400 50");
  EXPECT_EQ(Events(), "0>50 50>0 0>0 0>450 450>550");
  // Die 4, the 1, was tapped last but lies left of the 4s, so the row is not in tap order.
  EXPECT_LT(Space::Center(board->Item(4)).x(), Space::Center(board->Item(0)).x());

  // The 3 scores nothing, which makes the whole row worth 0 and shows as a question mark.
  TapDice("3");
  EXPECT_EQ(Strip(), "100 ? 400 50");
  Shot("board-spoilt-row");
  // Taking the 3 back restores 550. Taking back one 4 as well leaves a pair of 4s without a score,
  // so the row falls to 0 again.
  TapDice("30");
  EXPECT_EQ(Places(), "t00t00");
  EXPECT_EQ(Strip(), "100 ? ? 50");
  EXPECT_EQ(Events(), "550>0 0>550 550>0");
}

TEST_F(DiceBoardTest, RestoresEveryKindOfRoundOverWhateverLayThere) {
  Begin(RoundOf("123455"));
  // The highest roll index is the current roll: its dice lie on the tray, or in the cup before the
  // throw, and older dice lie in their rows. In the first case 1 and 5 score 100 and 50 in their
  // rows, while 2, 3, 4 and 6 score nothing, hence the tumbik. Each round is loaded over the one
  // before without a reset.
  const std::tuple<Round, QString, QString, int> cases[] = {
      {RoundOf("152346", "012222"), "01tttt", "0>100 100>150 tumbik", 2},
      {Unrolled(RoundOf("152346", "012222")), "01cccc", "0>100 100>150", 2},
      {RoundOf("151515", "012345"), "01234t", "0>100 100>150 150>250 250>300 300>400", 5},
      {Unrolled(RoundOf("223346")), "cccccc", "", 0},
      {RoundOf("222135", "000111"), "000ttt", "0>0 0>0 0>200", 1},
  };
  for (const auto& [round, places, raised, row] : cases) {
    board->LoadRound(round);
    Run(0.6);
    EXPECT_EQ(Places(), places);
    EXPECT_EQ(Events(), raised);
    EXPECT_EQ(board->ruleScoreController->RollIndex(), row);
    Shot("board-" + places);
  }
  // Die 0 belongs to an earlier roll and ignores the tap; die 3, a 1 of the current roll, moves to
  // row 1.
  TapDice("03");
  EXPECT_EQ(Places(), "0001tt");
}

TEST_F(DiceBoardTest, ImpossibleDiceFromTheServerChangeNothing) {
  Begin(RoundOf("123455"));
  // Each row spoils one field of the last die. Indices and roll indices run from 0 to 5, values
  // from 1 to 6.
  const std::pair<int Dice::*, int> faults[] = {{&Dice::index, 6},     {&Dice::index, -1},
                                                {&Dice::value, 0},     {&Dice::value, 7},
                                                {&Dice::rollIndex, 6}, {&Dice::rollIndex, -1}};
  for (const auto& [field, value] : faults) {
    // Five good sixes come before the bad die and the round is unrolled, so a load that stopped
    // halfway would leave sixes or dice in the cup.
    Round round = Unrolled(RoundOf("666666"));
    round.dices.back().*field = value;
    EXPECT_THROW(board->LoadRound(round), Failure);
  }
  EXPECT_THROW(board->CollectDiceToCup(6), Failure);
  // Bit 0 names a real die and bit 6 names none; the whole mask is refused and die 0 stays on the
  // tray.
  EXPECT_THROW(board->PickDices(0b1000001).await_resume(), Failure);
  EXPECT_EQ(Places(), "tttttt");
  EXPECT_EQ(board->Item(0)->ToString(), "(0,1,,0)");
}

TEST_F(DiceBoardTest, AFurtherRollKeepsTheRowAndNoTapCanDisturbIt) {
  Begin(RoundOf("122346", "000000", "152663"));
  TapDice("0");
  const Task collecting = board->CollectTrayDices();
  // The tap falls in the middle of the collecting, and die 0 must stay in its row.
  TapOver("die0");
  Finish(collecting);
  EXPECT_EQ(Places(), "0ccccc");

  // The new values and the new row are set before the throw. Dice 1 to 5 become 5, 2, 6, 6, 3.
  board->NextDice();
  board->NextRollIndex();
  board->EnableHint(true);
  const Task rolling = board->Roll();
  Run(0.55);
  // After 0.55 seconds the dice are still in the air, so the tray list is empty.
  EXPECT_THAT(board->TrayDices(), IsEmpty());
  Run(0.15);
  EXPECT_TRUE(rolling.IsFinished());
  Shot("board-throw");
  Run(1.7);
  EXPECT_EQ(Hinted(), "");
  Run(0.4);
  // The hint appears about two seconds after the throw, on the 5 alone, since no other die on the
  // tray scores.
  EXPECT_EQ(Hinted(), "1");
  Shot("board-hint");

  TapDice("01");
  EXPECT_EQ(Places(), "01tttt");
  EXPECT_EQ(Hinted(), "");
  EXPECT_EQ(Events(), "0>100 100>150");
  // The cup is empty now, so a roll ends at once.
  EXPECT_TRUE(board->Roll().IsFinished());
}

TEST_F(DiceBoardTest, AScorelessRollIsReportedOnceAndItsDiceStayPut) {
  Begin(Unrolled(RoundOf("223346")), true);
  Finish(board->Roll());
  // Neither tap may move a die or raise the event a second time.
  TapDice("00");
  EXPECT_EQ(Places(), "tttttt");
  EXPECT_EQ(Events(), "ladder");
}

TEST_F(DiceBoardTest, HotDiceCountsOnlyTheRollThatTheSeatMakes) {
  Begin(RoundOf("222555"));
  bool seatIsFree = false;
  // Plays the seat that owns the board: it answers a roll click by clearing the board, but only
  // once it is free to.
  board->RollClicked.Subscribe(this, [&] {
    if (seatIsFree) board->ClearBoard();
  });
  TapDice("012345");
  // The last 5 completes two threes of a kind, which score 2500 together instead of 200 + 500.
  EXPECT_TRUE(Events().endsWith("300>2500 hot"));

  board->ToggleCup(true);
  Tap("cup");
  Tap("cup");
  TapDice("0");
  EXPECT_EQ(Places(), "000000");
  // Clicks that the seat did not answer count for nothing, and the dice stay in the row.
  EXPECT_EQ(board->HotDiceCount(), 0);
  Shot("board-hot-dice");

  seatIsFree = true;
  Tap("cup");
  Tap("cup");
  Run(0.6);
  // Two taps on the cup, yet one hot dice is counted.
  EXPECT_EQ(board->HotDiceCount(), 1);
  EXPECT_EQ(Places(), "cccccc");
  EXPECT_EQ(Events(), "");
}

TEST_F(DiceBoardTest, AClaimedBonusRidesWithOneScoreChangeUnlessABankComesFirst) {
  Begin(RoundOf("115523"), true);
  const auto claim = [] { Shared<HotDiceBonusClaimEvent>().RaiseHotDiceBonusClaimedEvent(300); };
  claim();
  TapDice("01");
  claim();
  // The first claim was spent on the change to 100. This second one is dropped by the bank tap, so
  // the next change carries no bonus; the third goes the same way through the ladder's bank.
  board->bankButton->SetEnable(true);
  Tap("bank");
  TapDice("2");
  claim();
  board->powerUpManager->LadderBankClicked.Raise();
  TapDice("3");
  EXPECT_EQ(Events(), "0>100+300 100>200 200>250 250>300");
}

TEST_F(DiceBoardTest, AnExtraDieThatEndsInATumbikGivesTheWholeRollBack) {
  Begin(RoundOf("122246", "011111", "111311"));
  TapDice("1");
  board->ExtraDiceMode(true);
  board->ShowMessage("یکی را انتخاب کن", 0.1);
  Events();
  // In this mode a tap reports the die instead of moving it, so die 3 stays on the tray.
  TapDice("3");
  EXPECT_EQ(Places(), "01tttt");
  EXPECT_TRUE(Space::Bounds(board).contains(Space::Bounds(Wait("boardMessage"))));
  Shot("board-extra-die");

  board->ExtraDiceMode(false);
  Finish(board->CollectDiceToCup(3));
  // Die 3 turns from a 2 into a 3. The roll is now 2, 2, 3, 4, 6, which scores nothing even with
  // die 1 already in the row.
  board->NextVal(board->Item(3));
  Finish(board->Roll());
  EXPECT_EQ(Events(), "picked3 tumbik");

  // Die 1 goes back to the cup from its row, since it belongs to the last roll; die 0 came from an
  // earlier one and stays.
  Finish(board->CollectLastRolledDices());
  EXPECT_EQ(Places(), "0ccccc");
  EXPECT_THAT(board->RuleBoxDices(), ElementsAre(board->Item(0)));
}

TEST_F(DiceBoardTest, ARivalsPicksRaiseNoHotDice) {
  Begin(RoundOf("123456"));
  // The mask 37 is 32 + 4 + 1, dice 5, 2 and 0. The mask 63 names all six, and those already in
  // the row stay there.
  Finish(board->PickDices(37));
  EXPECT_EQ(Places(), "0t0tt0");
  Finish(board->PickDices(63));
  EXPECT_EQ(Places(), "000000");
  EXPECT_TRUE(Events().endsWith("0>1500"));
}

TEST_F(DiceBoardTest, RelaysAPowerUpOnlyWhenTheDiceAllowIt) {
  Begin(RoundOf("123455"));
  board->ResetRoundClicked.Subscribe(this, [this] { events << "reset"; });
  board->UntumbikClicked.Subscribe(this, [this] { events << "untumbik"; });
  board->ExtraDiceClicked.Subscribe(this, [this] { events << "extra"; });
  const std::pair<Round, QString> cases[] = {
      {RoundOf("123455"), "reset extra"}, {RoundOf("223346"), "untumbik"}, {Unrolled(RoundOf("223346")), ""}};
  for (const auto& [round, relayed] : cases) {
    board->LoadRound(round);
    // Loading raises events of its own, which are thrown away so that only the relayed ones
    // remain.
    Events();
    board->powerUpManager->ResetRoundClicked.Raise(nullptr);
    board->powerUpManager->UntumbikClicked.Raise(nullptr);
    board->powerUpManager->ExtraDiceClicked.Raise(nullptr);
    EXPECT_EQ(Events(), relayed);
  }
}

TEST_F(DiceBoardTest, ADisabledControlSaysWhatIsMissing) {
  Begin(RoundOf("123455"));
  const auto expectToast = [this](const QString& control, const QString& text) {
    TapOver(control);
    Expect("toast", text, 1);
    // The old toast must be gone, or the next check could read its text.
    Gone("toast");
  };
  expectToast("cup", "تاس انتخاب کن!");
  // Die 1 is a 2, which scores nothing alone, so the cup now complains about the pick and not
  // about a missing one.
  TapDice("1");
  expectToast("cup", "تاس بدون امتیاز انتخاب کردی!");
  expectToast("bank", "ترکیب تاسی امتیاز دار");
}

TEST_F(DiceBoardTest, AFailedRevealShowsTheFatalDialog) {
  // The next value of die 2 is 0, which no die can show; the die must keep its 3.
  Begin(Unrolled(RoundOf("123455", "000000", "330333")));
  EXPECT_THROW(board->NextDice(), Failure);
  Wait("MessageDialog");
  EXPECT_EQ(board->Item(2)->dice.value, 3);
}

TEST_F(DiceBoardTest, ARollInTheAirEndsWithItsTurnOrItsScene) {
  Begin(Unrolled(RoundOf("223346")));
  // Two moments during the throw. Clearing the board abandons the roll, so its task stays
  // unfinished and whatever waits for it does not go on.
  for (const double seconds : {0.2, 0.55}) {
    const Task rolling = board->Roll();
    Run(seconds);
    Finish(board->ClearBoard());
    EXPECT_EQ(Places(), "cccccc");
    EXPECT_FALSE(rolling.IsFinished());
  }
  const Task rolling = board->Roll();
  Destroy(board);
  Run(3);
  EXPECT_FALSE(rolling.IsFinished());
  // The abandoned throw was scoreless, yet no tumbik may be raised.
  EXPECT_EQ(Events(), "");
}

TEST_F(DiceBoardTest, WithoutDefaultArtTheBuiltInSkinReplacesTheOneWornBefore) {
  Begin(Unrolled(RoundOf("223346")));
  // The other player's skins, as a shared board wears them in its turns.
  for (DiceItem* item : board->diceItems) item->SetCover(Picture::ArtUrl("board/die"), Qt::white);
  board->cup->SetCover(Picture::ArtUrl("board/cup"));

  // A null cover has to empty the texture, or the dice and the cup would keep the art set above.
  board->SetDiceCover(nullptr);
  board->SetCupCover(nullptr);
  for (const DiceItem* item : board->diceItems) EXPECT_TRUE(item->texture->isEmpty());
  EXPECT_TRUE(board->cup->texture->isEmpty());
}

TEST_F(DiceBoardTest, TheDemoBotKeepsWhatScoresAndClosesTheEffects) {
  Begin(RoundOf("152346"));
  FindComponent<AIPlayer>(&stage.Canvas())->StartPlayRound();
  Run(4.3);
  // Only the 1 and the 5 of this throw score, so the bot keeps two dice.
  EXPECT_EQ(board->RuleBoxDices().size(), 2U);
  Run(5);
  EXPECT_EQ(Places(), "000000");
  EXPECT_TRUE(EffectShows("hot"));
  Run(0.6);
  EXPECT_FALSE(EffectShows("hot"));

  // The bot goes on with the new round, which scores nothing, and closes the effect itself while
  // the dice stay on the tray.
  board->LoadRound(RoundOf("223346"));
  Run(3.9);
  EXPECT_TRUE(EffectShows("tumbik"));
  Run(0.6);
  EXPECT_FALSE(EffectShows("tumbik"));
  EXPECT_EQ(Places(), "tttttt");
}

}  // namespace
