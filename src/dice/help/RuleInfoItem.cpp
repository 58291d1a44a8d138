/*
 * Fills one help row: the title and score, then a picture or a separator for each dice value in
 * order.
 */
#include "dice/help/RuleInfoItem.h"

void RuleInfoItem::Initialize(const RuleInfoData& ruleInfoData,
                              const std::map<DiceValue, DiceValueSprite>& sprites) {
  titleText->text = ruleInfoData.title;
  // An untitled row hides its label instead of showing an empty one.
  titleText->setVisible(!ruleInfoData.title.isEmpty());
  scoreText->text = ruleInfoData.score;
  for (const DiceValue value : ruleInfoData.diceValues) {
    // This test must come first, as `at` throws for a value without a picture.
    if (value == DiceValue::none) {
      Instantiate(seperatorTemplate, container);
    } else {
      Instantiate<RuleInfoDice>(ruleInfoDiceTemplate, container)->Initialize(sprites.at(value).sprite);
    }
  }
}
