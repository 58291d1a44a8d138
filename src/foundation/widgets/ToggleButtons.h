#pragma once

#include "platform/runtime/Tweens.h"
#include "platform/ui/Toggle.h"

// A tick box.
class ToggleButtonMode1 : public Toggle {
  Q_OBJECT
  TEMPLATED(ToggleButtonMode1)

 public:
  REF(QQuickItem, onObj)

  void OnValueChange(bool on) { onObj->setVisible(on); }

 protected:
  void OnStarted() override;
};

// A switch whose knob slides. The template puts the knob at `onState`; both markers are its siblings.
class ToggleButtonMode2 : public Toggle {
  Q_OBJECT
  TEMPLATED(ToggleButtonMode2)

 public:
  REF(QQuickItem, onObj)
  REF(QQuickItem, movingButton)
  REF(QQuickItem, onState)
  REF(QQuickItem, offState)
  // For the whole way.
  VALUE(double, animationTime, 0.5)
  VALUE(double, backgroundAnimationTime, 0.3)

  void OnValueChange(bool on);

 protected:
  void OnStarted() override;

 private:
  void PlayAnimation(bool turnOn);
  double KnobXAt(const QQuickItem& marker) const;

  Tweener knobMove;
  Tweener backgroundFade;
};

// An on/off mark that only its owner changes.
class ToggleButtonCustomize : public Component {
  Q_OBJECT
  TEMPLATED(ToggleButtonCustomize)

 public:
  REF(QQuickItem, onObj)

  void OnValueChange(bool on) { onObj->setVisible(on); }
};

// Inside a toggle: swaps two looks whenever it changes. Until then they stay as the template has them.
class ToggleValueChanged : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(QQuickItem, selectedObject)
  REF(QQuickItem, unselectedObject)

 protected:
  void OnStarted() override;
};
