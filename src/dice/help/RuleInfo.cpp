/*
 * Fills the help list with one row per rule in RuleInfoData::All, in that order, and hands each
 * row the same map of dice pictures.
 */
#include "dice/help/RuleInfo.h"

#include "dice/help/RuleInfoItem.h"
#include "foundation/utility/Statics.h"

void RuleInfo::OnStarted() {
  // There is no entry for `none`: RuleInfoItem turns that value into a separator before it looks
  // up a picture.
  const std::vector<DiceValueSprite> diceValueSprites = {
      {DiceValue::one, "rules/one"},       {DiceValue::two, "rules/two"},   {DiceValue::three, "rules/three"},
      {DiceValue::four, "rules/four"},     {DiceValue::five, "rules/five"}, {DiceValue::six, "rules/six"},
      {DiceValue::random, "rules/random"},
  };
  const auto sprites = Statics::ToMap(diceValueSprites, &DiceValueSprite::value);
  for (const RuleInfoData& rule : RuleInfoData::All())
    Instantiate<RuleInfoItem>(ruleInfoItemTemplate, content)->Initialize(rule, sprites);
}
