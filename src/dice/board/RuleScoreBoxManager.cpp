/*
 * Fills the strip from the rule's split of a row into single dice and at most one group, whose box
 * stands for several dice.
 */
#include "dice/board/RuleScoreBoxManager.h"

#include "dice/rules/Rule.h"

void RuleScoreBoxManager::Initialize(const DiceItems& dices) {
  DisableAll();
  if (dices.empty()) return;

  const auto [group, singles] = Rule::RuleBoxScore(dices);
  const int singleCount = static_cast<int>(singles.size());
  for (int i = 0; i < singleCount; ++i) ruleScoreBoxSingles[i]->Set(singles[i]);
  if (!group) return ruleScoreBoxFlexible->Disable();

  ruleScoreBoxFlexible->span = group->count;
  ruleScoreBoxFlexible->Set(group->score);
  SetSiblingIndex(ruleScoreBoxFlexible, group->start);
  // The wide box replaces as many single boxes as it spans: with two singles and a group of three,
  // boxes 0 and 1 are set and 2 to 4 give up their places.
  for (RuleScoreBox* box : ruleScoreBoxSingles.mid(singleCount, group->count)) box->Disable();
}

void RuleScoreBoxManager::DisableAll() {
  ruleScoreBoxFlexible->Hide();
  for (RuleScoreBox* box : ruleScoreBoxSingles) box->Hide();
}
