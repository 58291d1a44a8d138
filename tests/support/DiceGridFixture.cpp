#include "DiceGridFixture.h"

DiceGridFixture::DiceGridFixture() {
  player.SetLevel(2);
  player.SetBalance("gem", 500);
}

void DiceGridFixture::SkipTutorials() {
  LocalData::Map().PutNull("dice_grid_tutorial_shown").PutNull("bomb_tutorial_shown");
}

void DiceGridFixture::Open(bool newGame) {
  Shared<SceneLoader>().LoadDeckGridScene(DiceGridGameManager::GetDiceGridGame(1), newGame);
  WaitForScene(SceneName::DiceGrid);
  Wait("TournamentStartPage");
  Gone("TournamentStartPage");
}

void DiceGridFixture::RollAndKeep() {
  table.Roll();
  table.KeepBest();
}

void DiceGridFixture::BankInto(int box) {
  Choose(box);
  Tap("bank");
  ExpectServersBoard();
}

void DiceGridFixture::ExpectServersBoard() {
  WaitUntil("the next round opens", [this] { return table.Board().cup->IsEnabled(); });
  const auto run = ServerRun();
  for (int index = 0; const standin::Grid::Box& box : run.grid.boxes) {
    const QString name = QString("box%1/").arg(index);
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(Box(index).CurrentLayer(), box.layer);
    if (run.grid.IsOpen(index)) {
      EXPECT_EQ(Text(name + "diceCount"), QString::number(box.diceNeeded[box.layer]));
      // A box that shows no combo counts as x1, so a server multiplier of 3 fails here unless the
      // box shows the text x3.
      EXPECT_EQ(Shows(name + "combo") ? Text(name + "multiplier") : "x1",
                QString("x%1").arg(run.grid.Multiplier(index)));
    } else {
      EXPECT_EQ(Text(name + "score"), QString::number(box.Score()));
    }
    ++index;
  }
  Expect("playerCard/score", QString::number(run.score));
}

standin::DiceGridGameExtension::Run DiceGridFixture::ServerRun() {
  return standIn.Get<standin::DiceGridGameExtension>().Load(player, playing);
}
