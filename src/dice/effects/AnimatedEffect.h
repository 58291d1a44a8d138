/*
 * Declares an effect that its owner shows and closes and that can also close itself on a press.
 */
#pragma once

#include "platform/runtime/Animator.h"
#include "platform/ui/Burst.h"

// A full-screen celebration, or lament, of a moment in a turn.
class AnimatedEffect : public Component {
  Q_OBJECT
  TEMPLATED(AnimatedEffect)

 public:
  REF(Animator, animator)
  OPTIONAL_REF(Burst, particle)
  VALUE(bool, playParticleAtStart, false)
  OPTIONAL_REF(QQuickItem, messageObject)

  void Show(bool closeOnclick, bool showMessage);
  void Close();
  void PlayParticleEvent();
  void StopParticleEvent();

 private:
  void OnCreated() override;
  Task CloseAfterPress();

  // Kept so that Close can stop the wait for a press.
  Task closing;
  bool clicked = false;
};

// Behaves like its base; HotDiceBonusController asks for this type.
class HotDiceEffect : public AnimatedEffect {
  Q_OBJECT
  TEMPLATED(HotDiceEffect)
};
