/*
 * Joins the rows of a turn into one list of dice and one total. Init must run before dice are
 * added, because the total follows the rows' score events. The clears adjust list and total
 * directly, since a row clears silently.
 */
#include "dice/board/RuleScoreController.h"

void RuleScoreController::Init() {
  for (RollItem* row : rollItems) {
    row->DiceItemClick.Resubscribe(this, &RuleScoreController::RollSetItemClick);
    row->ScoreChange.Resubscribe(this, &RuleScoreController::RollSetScoreChanged);
  }
  CurrentRoll().SetCurrent(true);
}

void RuleScoreController::AddDice(int row, DiceItem* diceItem) {
  RollItem* rollItem = Row(row);
  if (Contains(dices, diceItem)) return;
  // Listed before the row adds it, because Add raises the score change and listeners may then read
  // Dices().
  dices.push_back(diceItem);
  rollItem->Add(diceItem);
}

void RuleScoreController::SetRollIndex(int row) {
  // Looked up first, so a missing row throws while the current one is still switched on.
  RollItem* next = Row(row);
  CurrentRoll().SetCurrent(false);
  rollIndex = row;
  next->SetCurrent(true);
}

RollItem* RuleScoreController::Row(int row) const {
  if (row < 0 || row >= rollItems.size()) throw Failure(QString("There is no roll row %1").arg(row));
  return rollItems[row];
}

void RuleScoreController::Clear() {
  for (RollItem* row : rollItems) row->Clear();
  dices.clear();
  totalRollScore = 0;
  SetRollIndex(0);
}

void RuleScoreController::ClearCurrentRoll() {
  RollItem* row = Row(rollIndex);
  for (DiceItem* diceItem : row->GetDiceItems()) std::erase(dices, diceItem);
  // Dice and score are read before the row's Clear wipes both.
  totalRollScore -= row->Score();
  row->Clear();
}

void RuleScoreController::RollSetItemClick(DiceItem* diceItem) {
  // Removed before the event, since AddDice ignores a die that is still listed.
  std::erase(dices, diceItem);
  DiceClicked.Raise(diceItem);
}

void RuleScoreController::RollSetScoreChanged(int oldScore, int newScore) {
  // Only the difference is applied: with a total of 150, a row going from 100 to 50 leaves 100.
  const int previous = std::exchange(totalRollScore, totalRollScore + newScore - oldScore);
  RollScoreUpdated.Raise(previous, totalRollScore);
}
