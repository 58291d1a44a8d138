#pragma once

#include "dice/board/DiceItem.h"
#include "dice/board/RuleScoreBox.h"

// The strip of score boxes above a row.
class RuleScoreBoxManager : public Component {
  Q_OBJECT
  TEMPLATED(RuleScoreBoxManager)

 public:
  REFS(RuleScoreBox, ruleScoreBoxSingles)
  REF(RuleScoreBox, ruleScoreBoxFlexible)

  void Initialize(const DiceItems& dices);
  void DisableAll();
};
