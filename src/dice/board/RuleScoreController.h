#pragma once

#include "dice/board/RollItem.h"

// The rows of a turn and their total.
class RuleScoreController : public Component {
  Q_OBJECT
  TEMPLATED(RuleScoreController)

 public:
  REFS(RollItem, rollItems)
  STATE(int, rollIndex, 0)

  void Init();
  void AddDice(int row, DiceItem* diceItem);
  void AddDice(DiceItem* diceItem) { AddDice(rollIndex, diceItem); }

  int RollIndex() const { return rollIndex; }
  void SetRollIndex(int row);
  void Next() { SetRollIndex(rollIndex + 1); }
  RollItem& CurrentRoll() const { return *Row(rollIndex); }
  // Throws for a row that does not exist.
  RollItem* Row(int row) const;

  // Neither raises a score change.
  void Clear();
  void ClearCurrentRoll();

  // Every die set aside in this turn.
  const DiceItems& Dices() const { return dices; }
  int TotalRollScore() const { return totalRollScore; }

  // The old total and the new one.
  Event<int, int> RollScoreUpdated;
  // A die has left the current row.
  Event<DiceItem*> DiceClicked;

 private:
  void RollSetItemClick(DiceItem* diceItem);
  void RollSetScoreChanged(int oldScore, int newScore);

  DiceItems dices;
  int totalRollScore = 0;
};
