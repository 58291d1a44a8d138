#pragma once

#include "DiceTable.h"
#include "Journey.h"
#include "dicegrid/board/DiceGridBoardManager.h"
#include "standin/extensions/DiceGridGameExtension.h"

// Base of the journeys through the dice grid. By layer, the boxes of its board need these dice:
//   2 (x1, rising)   3            1, 4
//   3                2 (bomb), 5  4 (x3, falling)
//   1, 3             5            6 (x5)
class DiceGridFixture : public Journey, public Throws {
 protected:
  static constexpr int tournament = 5;
  // The ladder's board, four boxes wide, which pays for each untumbik of a round more than for the last.
  static constexpr int ladderTournament = 8;

  DiceGridFixture();

  void SkipTutorials();
  // From the menu to the closed start page.
  void Open(bool newGame);
  void RollAndKeep();
  void Choose(int box) { Tap(QString("box%1/choose").arg(box)); }
  // Banks a round that neither ends nor loses the run.
  void BankInto(int box);
  // Waits for the next round, and checks the screen against the server's own account.
  void ExpectServersBoard();

  GridBoxItem& Box(int index) { return *Get<GridBoxItem>(QString("box%1").arg(index)); }
  standin::DiceGridGameExtension::Run ServerRun();
  // The run's tournament, for ServerRun.
  int playing = tournament;
  size_t Sent(const QString& command) const {
    return standIn.server.Received("DiceGridGame", command).size();
  }

  DiceTable table{*this};
};
