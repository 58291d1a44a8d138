/*
 * Taps and setters all end in Toggle::Set, which also switches off the group's active toggle.
 */
#include "platform/ui/Toggle.h"

Toggle* ToggleGroup::ActiveToggle() const {
  // Members are not taken off the list, so destroyed toggles and those now in another group are
  // passed over here.
  for (Toggle* toggle : members) {
    if (IsAlive(toggle) && toggle->group == this && toggle->isOn) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  if (Toggle* active = ActiveToggle()) active->SetIsOn(false);
}

Toggle::Toggle(QQuickItem* parent) : Button(parent) {
  Clicked.Subscribe(this, &Toggle::Flip);
  connect(this, &Toggle::groupChanged, this, [this] { SetGroup(group); });
}

void Toggle::SetGroup(ToggleGroup* next) {
  group = next;
  if (next && !next->members.contains(this)) next->members.append(this);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn == on) return;
  // Looked up before isOn changes, or this toggle could find itself.
  Toggle* previous = on && group ? group->ActiveToggle() : nullptr;
  isOn = on;
  if (previous) previous->Set(false, notify);
  if (notify) ValueChanged.Raise(on);
}

void Toggle::Flip() {
  if (!isOn || !group || group->allowSwitchOff) SetIsOn(!isOn);
}
