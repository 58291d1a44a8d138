#pragma once

#include "GameSession.h"
#include "dice/board/DiceBoardController.h"
#include "standin/dice/Scorer.h"

// Named throws for DiceTable::Script, face i for die i. A fixture derives from it to use them unqualified.
struct Throws {
  static inline const standin::Faces loneOne{1, 2, 3, 4, 6, 6};
  static inline const standin::Faces threeOnes{1, 1, 1, 2, 3, 4};
  static inline const standin::Faces threeFours{4, 4, 4, 2, 3, 6};
  static inline const standin::Faces straight{1, 2, 3, 4, 5, 6};
  static inline const standin::Faces tumbik{2, 2, 3, 4, 6, 6};
};

// Plays the dice board of any mode by taps.
class DiceTable {
 public:
  explicit DiceTable(GameSession& session) : session(session) {}

  // One throw of six for each roll to come, face i for die i (any for a die set aside). The server draws a
  // throw ahead, so script before the game begins. See standin::DiceRound.
  void Script(const std::vector<standin::Faces>& throws);

  // Taps the cup and waits until the dice lie still.
  void Roll();
  // Taps the dice with these indices, on the tray or in the current row.
  void TapDice(const std::vector<int>& indices);
  // Sets aside all that scores.
  void KeepBest();
  // The face of each die on the tray, and 0 for the others.
  standin::Faces Tray() const;
  // Whether the hot dice's ribbon, grown to its size, lies over the kept dice's total; none when it is not
  // grown.
  std::optional<bool> RibbonHidesTheTotal() const;

  DiceBoardController& Board() const { return *session.Get<DiceBoardController>("board"); }

 private:
  void WaitUntilStill();

  GameSession& session;
};
