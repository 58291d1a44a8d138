/*
 * Carries out moves on the dice board as taps and reads the outcome from the board's own items.
 * TapDice waits for still dice before each tap and Roll after its throw, so KeepBest can follow
 * Roll directly.
 */
#include "DiceTable.h"

#include "Screen.h"
#include "dice/rules/Rule.h"

void DiceTable::Script(const std::vector<standin::Faces>& throws) {
  for (const standin::Faces& faces : throws) session.Backend().dice.Script(faces);
}

void DiceTable::Roll() {
  session.Tap("cup");
  // An empty cup does not mean that the dice are at rest, hence the second wait.
  session.WaitUntil("the dice land", [&board = Board()] { return board.cup->Dices().empty(); });
  WaitUntilStill();
}

void DiceTable::TapDice(const std::vector<int>& indices) {
  for (const int index : indices) {
    WaitUntilStill();
    session.Tap(QString("die%1").arg(index));
  }
}

void DiceTable::KeepBest() {
  std::vector<int> indices;
  for (const DiceItem* die : Rule::GetSavableDices(Board().TrayDices())) indices.push_back(die->Index());
  TapDice(indices);
}

std::optional<bool> DiceTable::RibbonHidesTheTotal() const {
  const QQuickItem* ribbon = Screen::Find("hotDiceRibbon");
  if (!ribbon || ribbon->scale() != 1) return std::nullopt;
  return Screen::ShownRect(ribbon).intersects(Screen::ShownRect(Screen::Find("rollScore")));
}

standin::Faces DiceTable::Tray() const {
  // Dice 1 and 4 on the tray with faces 5 and 2 give 0, 5, 0, 0, 2, 0.
  standin::Faces faces(6);
  for (const DiceItem* die : Board().TrayDices()) faces[die->Index()] = die->dice.value;
  return faces;
}

void DiceTable::WaitUntilStill() {
  session.WaitUntil("the dice lie still", [&board = Board()] {
    return std::ranges::none_of(board.diceItems, &DiceItem::IsSettling);
  });
}
