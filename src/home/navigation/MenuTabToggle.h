/*
 * Passes each value change of the toggle to the animator as its "select" flag, starting from the
 * component's creation.
 */
#pragma once

#include "platform/runtime/Animator.h"
#include "platform/ui/Toggle.h"

// Gives a tab's toggle its selected look.
class MenuTabToggle : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Toggle, toggle)
  REF(Animator, animator)

 private:
  void OnCreated() override { toggle->ValueChanged.Subscribe(this, &MenuTabToggle::OnValueChanged); }
  void OnValueChanged(bool isOn) { animator->SetBool("select", isOn); }
};
