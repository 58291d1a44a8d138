/*
 * Finds the Combo among a box's modifiers and shows its multiplier, redrawing at each step while
 * updates are on; without a Combo the badge is hidden.
 */
#include "dicegrid/board/ScoreComboController.h"

void ScoreComboController::Initialize(const std::vector<RuleModifierPtr>& ruleModifiers) {
  for (const RuleModifierPtr& modifier : ruleModifiers) {
    if (!comboData) comboData = std::dynamic_pointer_cast<Combo>(modifier);
  }
  setVisible(comboData != nullptr);
  if (!comboData) return;
  isConstant = comboData->IsConstant();
  UpdateUI();
  comboData->Updated.Subscribe(this, [this] {
    if (updateUIEnabled) UpdateUI();
  });
}

void ScoreComboController::UpdateUI() {
  if (!comboData) return;
  multiplierText->text = QString("x%1").arg(comboData->currentMultiplier);
  increasing = comboData->Increasing();
}

void ScoreComboController::EnableUIUpdate(bool enable) {
  updateUIEnabled = enable;
  // Steps taken while updates were off were not drawn, so the badge catches up at once.
  if (enable) UpdateUI();
}
