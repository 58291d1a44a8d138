#pragma once

#include <QString>
#include <vector>

// A picture in a rule's row: `random` is any face, `none` the gap between two groups.
enum class DiceValue { one, two, three, four, five, six, random, none };

// One scoring pattern, as the help shows it.
struct RuleInfoData {
  // In display order.
  static const std::vector<RuleInfoData>& All();

  QString title;
  QString score;
  std::vector<DiceValue> diceValues;
};
