#pragma once

#include "dice/board/DiceItem.h"
#include "dice/board/RuleScoreBoxManager.h"

// One row: the dice set aside after one roll, in ascending order.
class RollItem : public Component {
  Q_OBJECT
  TEMPLATED(RollItem)

 public:
  REFS(QQuickItem, diceItemBoxes)
  REF(RuleScoreBoxManager, ruleScoreBoxManager)
  // Only the current row shows its strip and gives dice back.
  STATE(bool, isCurrent, false)
  STATE(int, score, 0)
  STATE(int, diceCount, 0)

  void Add(DiceItem* diceItem);
  void UpdateScore();
  void SetCurrent(bool value);
  // Raises no score change.
  void Clear();

  int Score() const { return score; }
  const DiceItems& GetDiceItems() const { return diceItems; }

  Event<DiceItem*> DiceItemClick;
  // The old score and the new one.
  Event<int, int> ScoreChange;

 private:
  void DiceItemClicked(DiceItem* diceItem);
  void Arrange();

  DiceItems diceItems;
};
