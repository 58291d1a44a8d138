/*
 * Feeds small JSON states to the dice-grid model and checks what it makes of them. The first two
 * tests load DiceGridGameManager, which is shared static state, so each initializes its own
 * catalogue before it reads anything. The combo and bomb tests build their objects directly and
 * play banks on them: a score is calculated, then UpdateState closes the bank.
 */
#include "SmallCatalogue.h"
#include "dicegrid/model/UserDiceGridGame.h"

using testing::ElementsAre;

namespace {

// Sits at index 4, the position of the bomb below, and has a layer that the test can change under
// it.
struct PlainBox : IGridBox {
  int Index() const override { return 4; }
  int CurrentLayer() const override { return layer; }

  int layer = 0;
};

}  // namespace

TEST(DiceGridModelTest, SkipsBoardsThatAreNoRectangle) {
  // Board 1 has no columns, and board 2 has three cells for two columns, which leaves a row half
  // filled. Only board 3 divides evenly: 6 cells / 3 columns = 2 rows.
  DiceGridGameManager::Initialize(Sfs(R"({"dice_grid_game_array": [
    {"id": 1, "column_count": 0, "rules": [[1]]}, {"id": 2, "column_count": 2, "rules": [[1], [1], [1]]},
    {"id": 3, "column_count": 3, "rules": [[1], [1], [1], [1], [1], [2, 5]]}]})"));

  ASSERT_EQ(DiceGridGameManager::DiceGridGames().size(), 1u);
  const GridGameBoard board = DiceGridGameManager::GetDiceGridGame(3)->gridGameBoard;
  EXPECT_EQ(board.dimension, QPoint(3, 2));
  // Cells run row by row: index 5 is column 5 % 3 = 2, row 5 / 3 = 1.
  EXPECT_EQ(board.boxes[5].position, QPoint(2, 1));
  EXPECT_THAT(board.boxes[5].minDiceCount, ElementsAre(2, 5));
}

TEST(DiceGridModelTest, ASavedRunIgnoresModifiersOfNoKnownKind) {
  DiceGridGameManager::Initialize(Sfs(R"({"dice_grid_game_array": [], "rule_modifier_type_array": [
    {"id": 1, "name": "None"}, {"id": 2, "name": "bomb"}, {"id": 3, "name": "Bomb"}]})"));
  // "None" and the lower-case "bomb" yield no modifier. Both "Bomb" entries count, but the last
  // lies at position 5, so position 4 holds one.
  const UserDiceGridGame run(Sfs(R"({"current_round": {"dices": []}, "rule_modifiers": [
    {"rule_modifier_type_id": 1, "state": {"position": 4}}, {"rule_modifier_type_id": 2, "state": {"position": 4}},
    {"rule_modifier_type_id": 3, "state": {"position": 4}}, {"rule_modifier_type_id": 3, "state": {"position": 5}}]})"));

  ASSERT_EQ(run.GetRuleModifiers(4).size(), 1u);
  EXPECT_EQ(run.GetRuleModifiers(4)[0]->GetType(), RuleModifierType::Bomb);
}

TEST(DiceGridModelTest, CombosBounceBetweenTheirBounds) {
  // Each multiplier is followed by its arrow.
  const std::pair<QString, QString> cases[] = {
      {R"({"score": [1, 3], "current": 1, "step": 1})", "1+ 2+ 3- 2- 1+ "},
      {R"({"score": [1, 3], "current": 1, "step": -1})", "1- 1+ 2+ 3- 2- "},
      {R"({"score": [1, 4], "current": 1, "step": 4})", "1+ 4- 1+ 4- 1+ "},
      {R"({"score": [1, 3], "current": 2, "step": 0})", "2- 2- 2- 2- 2- "},
  };
  for (const auto& [state, expected] : cases) {
    Combo combo(Sfs(state));
    QString course;
    for (int bank = 0; bank < 5; ++bank) {
      // With a base score of 1 the result is the multiplier itself. In the third case 1 + 4
      // overshoots, so it stops at the bound 4 and the arrow turns.
      course += QString::number(combo.CalculateScore(1)) + (combo.Increasing() ? "+ " : "- ");
      combo.UpdateState();
    }
    EXPECT_EQ(course, expected);
  }
}

TEST(DiceGridModelTest, ABombGoesOffOnceWhenChosenOnItsLayer) {
  Bomb bomb(Sfs(R"({"position": 4, "layer": 1})"));
  PlainBox box;
  bomb.AddBox(&box);
  Owner owner;
  int blasts = 0;
  bomb.Updated.Subscribe(&owner, [&] { ++blasts; });
  // Gives the running total of blasts, not those of this bank alone.
  const auto bank = [&](bool chosen) {
    if (chosen) bomb.CalculateScore(0);
    bomb.UpdateState();
    return blasts;
  };

  EXPECT_EQ(bank(true), 0);
  // The choice made on layer 0 must not count later: on layer 1 the next bank, without a choice,
  // still gives no blast.
  bomb.ResetScore();
  box.layer = 1;
  EXPECT_EQ(bank(false), 0);
  EXPECT_EQ(bank(true), 1);
  EXPECT_EQ(bank(false), 1);
  bomb.used = true;
  EXPECT_EQ(bank(true), 1);
}
