/*
 * Steps combos, sets off bombs and tells the views through their Updated events. A bomb is armed
 * by CalculateScore and disarmed by ResetScore, so its box must still be chosen when UpdateState
 * runs.
 */
#include "dicegrid/model/RuleModifier.h"

#include <algorithm>

#include "dicegrid/model/DiceGridGame.h"

Combo::Combo(const SFSObject& state)
    : minMultiplier(state.GetSFSArray("score").GetInt(0)),
      maxMultiplier(state.GetSFSArray("score").GetInt(1)),
      position(state.GetInt("position")),
      currentMultiplier(state.GetInt("current")),
      step(state.GetInt("step")) {}

IRuleModifier& Combo::UpdateState() {
  UpdateStep();
  return *this;
}

void Combo::UpdateStep() {
  if (step == 0) return;
  // With bounds 1 and 3, step 1 takes 2 to 3 and turns to -1; the next steps give 2, then 1, where
  // it turns again.
  currentMultiplier = std::max(minMultiplier, std::min(currentMultiplier + step, maxMultiplier));
  // Turned before Updated is raised, so that listeners reading Increasing see the direction of the
  // next step.
  if (currentMultiplier >= maxMultiplier || currentMultiplier <= minMultiplier) step = -step;
  Updated.Raise();
}

Bomb::Bomb(const SFSObject& state)
    : position(state.GetInt("position")), layer(state.GetInt("layer")), used(state.GetBool("used")) {}

int Bomb::CalculateScore(int userScore) {
  selectedFlag = true;
  return userScore;
}

int Bomb::ResetScore() {
  selectedFlag = false;
  return 0;
}

IRuleModifier& Bomb::UpdateState() {
  // OwnedBox throws if the board has not added the box, but it is only asked once the bomb is
  // armed and unused.
  if (selectedFlag && !used && OwnedBox().CurrentLayer() == layer) {
    // Disarmed before the event, so a further UpdateState does not fire it again unless the box is
    // chosen anew.
    selectedFlag = false;
    Updated.Raise(this);
  }
  return *this;
}

void Bomb::AddBox(IGridBox* box) {
  if (std::ranges::find(nearBoxes, box) == nearBoxes.end()) nearBoxes.push_back(box);
}

IGridBox& Bomb::OwnedBox() const {
  const auto own = std::ranges::find(nearBoxes, position, &IGridBox::Index);
  if (own == nearBoxes.end()) throw Failure(QString("the bomb's box %1 is missing").arg(position));
  return **own;
}

RuleModifierPtr RuleModifierFactory::CreateRuleModifier(int typeId, const SFSObject& state) {
  switch (DiceGridGameManager::GetRuleModifierType(typeId)) {
    case RuleModifierType::Combo:
      return std::make_shared<Combo>(state);
    case RuleModifierType::Bomb:
      return std::make_shared<Bomb>(state);
    case RuleModifierType::None:
      break;
  }
  return nullptr;
}
