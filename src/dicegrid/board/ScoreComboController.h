#pragma once

#include "dicegrid/model/RuleModifier.h"
#include "platform/runtime/Component.h"
#include "platform/ui/Label.h"

// A box's multiplier, and which way it will step next.
class ScoreComboController : public Component {
  Q_OBJECT
  TEMPLATED(ScoreComboController)

 public:
  REF(Label, multiplierText)
  STATE(bool, isConstant, true)
  STATE(bool, increasing, false)

  void Initialize(const std::vector<RuleModifierPtr>& ruleModifiers);
  int CurrentValue() const { return comboData ? comboData->currentMultiplier : 1; }
  void UpdateUI();
  // While off, the badge keeps the value that its box was banked with.
  void EnableUIUpdate(bool enable);

 private:
  std::shared_ptr<Combo> comboData;
  bool updateUIEnabled = true;
};
