/*
 * Holds the fixed table of scoring patterns that RuleInfo turns into rows, one entry per row.
 */
#include "dice/help/RuleInfoData.h"

const std::vector<RuleInfoData>& RuleInfoData::All() {
  using enum DiceValue;
  // Built on the first call and kept, so the returned reference stays valid. An empty title
  // continues the titled entry above it: "50" for a five belongs with the single dice. Three pairs
  // take eight values, six dice and two gaps.
  static const std::vector<RuleInfoData> ruleInfoDatas = {
      {"تاس‌های تکی", "100", {one}},
      {"", "50", {five}},
      {"سه تاس یکسان", "800", {one, one, one}},
      {"", "200", {two, two, two}},
      {"", "300", {three, three, three}},
      {"", "400", {four, four, four}},
      {"", "500", {five, five, five}},
      {"", "600", {six, six, six}},
      {"چهار تاس یکسان", "1000", std::vector(4, random)},
      {"پنج تاس یکسان", "2000", std::vector(5, random)},
      {"شش تاس یکسان", "3000", std::vector(6, random)},
      {"ردیف کامل", "1500", {one, two, three, four, five, six}},
      {"سه جفت", "1500", {two, two, none, four, four, none, six, six}},
      {"چهارتایی و یک جفت", "1500", {three, three, three, three, none, six, six}},
      {"دو تا سه‌تایی", "2500", {two, two, two, none, four, four, four}},
  };
  return ruleInfoDatas;
}
