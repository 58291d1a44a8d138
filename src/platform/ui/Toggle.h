#pragma once

#include "platform/ui/Button.h"

class Toggle;

// At most one of a group's toggles is on. The old one goes off before the new one reports.
class ToggleGroup : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Whether a tap may switch off the one that is on.
  VALUE(bool, allowSwitchOff, false)

  Toggle* ActiveToggle() const;
  void SetAllTogglesOff();

 private:
  friend class Toggle;
  QList<QPointer<Toggle>> members;
};

// Toggle.qml is a sliding switch; for another look, build on ToggleLogic.
class Toggle : public Button {
  Q_OBJECT
  TEMPLATED(Toggle)

 public:
  // Change it through the setters.
  STATE(bool, isOn, false)
  OPTIONAL_REF(ToggleGroup, group)

  explicit Toggle(QQuickItem* parent = nullptr);

  // Raised for a change by code too.
  Event<bool> ValueChanged;

  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  void SetGroup(ToggleGroup* next);

 private:
  void Set(bool on, bool notify);
  void Flip();
};
