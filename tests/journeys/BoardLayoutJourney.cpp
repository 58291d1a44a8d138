/*
 * Plays one long turn on two board shapes, a tall window and a low board, and checks after each
 * roll that the kept dice lie below the rolled ones with nothing over them. Begin must come first,
 * since it scripts the rolls and starts the game; the size is changed after that.
 */
#include <QQuickWindow>

#include "NormalGameFixture.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Stage.h"

namespace {

class BoardLayoutJourney : public NormalGameFixture {
 protected:
  // Keeps one die of each roll, which opens all six rows and squeezes the tray most.
  void PlayTheLongestTurn(const QString& name) {
    for (int kept = 0; kept < 6; ++kept) {
      table.Roll();
      Run(0.5);
      const DiceBoardController& board = table.Board();
      for (const DiceItem* die : board.TrayDices()) {
        // Y grows downwards, so a larger top means lower on the screen.
        EXPECT_GT(Space::Bounds(die).top(), Space::Bounds(&board.CurrentRoll()).bottom()) << kept;
        EXPECT_EQ(Screen::Cover(die), nullptr) << kept;
      }
      if (kept == 1 || kept == 4) Shot(QString("board-%1-%2").arg(name).arg(kept));
      if (kept < 5) table.TapDice({kept});
    }
  }

  void Begin() {
    table.Script(std::vector<standin::Faces>(7, {1, 1, 5, 5, 1, 5}));
    Start(plain);
  }
};

TEST_F(BoardLayoutJourney, EveryDieStaysInReachOnALongPhone) {
  Begin();
  Stage::Current().Window().resize(540, 1200);
  Run(0.5);
  PlayTheLongestTurn("long");
}

TEST_F(BoardLayoutJourney, EveryDieStaysInReachOnTheLowestBoard) {
  Begin();
  table.Board().setHeight(940);
  PlayTheLongestTurn("low");
}

}  // namespace
