/*
 * Scores each help pattern with the real rules and compares the result, as text, with the score
 * the help gives. A pattern with random slots must give that score for all six faces.
 */
#include "StageFixture.h"
#include "dice/help/RuleInfoData.h"
#include "dice/rules/Dice.h"
#include "dice/rules/Rule.h"

namespace {

TEST(RuleInfoData, EveryPatternScoresWhatTheHelpSays) {
  for (const RuleInfoData& rule : RuleInfoData::All()) {
    for (int anyFace = 1; anyFace <= 6; ++anyFace) {
      std::vector<Dice> dices;
      for (const DiceValue value : rule.diceValues) {
        if (value != DiceValue::none)
          dices.emplace_back().value = value == DiceValue::random ? anyFace : static_cast<int>(value) + 1;
      }
      EXPECT_EQ(QString::number(Rule::CalculateScore(dices)), rule.score);
    }
  }
}

}  // namespace
