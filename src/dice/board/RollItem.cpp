/*
 * Keeps one row of dice sorted, boxed and scored. Adding a die or tapping one out rearranges the
 * row, and the recount raises ScoreChange, from which RuleScoreController keeps its total.
 */
#include "dice/board/RollItem.h"

#include <algorithm>

#include "dice/rules/Rule.h"

void RollItem::Add(DiceItem* diceItem) {
  if (Contains(diceItems, diceItem)) return;
  diceItem->Click.Subscribe(this, &RollItem::DiceItemClicked);
  const auto byValue = [](const DiceItem* a, const DiceItem* b) { return a->CompareTo(*b) < 0; };
  diceItems.insert(std::ranges::upper_bound(diceItems, diceItem, byValue), diceItem);
  Arrange();
  UpdateScore();
}

void RollItem::UpdateScore() {
  const int previous = score;
  score = Rule::CalculateScore(diceItems);
  ScoreChange.Raise(previous, score);
  if (isCurrent) ruleScoreBoxManager->Initialize(diceItems);
}

void RollItem::SetCurrent(bool value) {
  isCurrent = value;
  // Becoming current does not fill the strip; the next UpdateScore does.
  if (!value) ruleScoreBoxManager->Initialize({});
}

void RollItem::Clear() {
  for (DiceItem* diceItem : std::exchange(diceItems, {})) diceItem->Click.Unsubscribe(this);
  diceCount = 0;
  score = 0;
  ruleScoreBoxManager->Initialize({});
}

void RollItem::DiceItemClicked(DiceItem* diceItem) {
  if (!isCurrent) return;
  diceItem->Click.Unsubscribe(this);
  std::erase(diceItems, diceItem);
  Arrange();
  // Raised once the die has left the row, so a listener may place it elsewhere, but before the
  // recount, so Score() still gives the old value here.
  DiceItemClick.Raise(diceItem);
  UpdateScore();
}

void RollItem::Arrange() {
  diceCount = static_cast<int>(diceItems.size());
  // The row needs at least as many boxes as dice.
  for (int i = 0; i < diceCount; ++i) diceItems[i]->SetParent(diceItemBoxes[i]);
}
