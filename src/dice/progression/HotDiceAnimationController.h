#pragma once

#include "dice/progression/HotDiceBarAnimation.h"
#include "platform/runtime/Animator.h"
#include "platform/ui/Label.h"

// Moves the progression bar inside the hot-dice effect.
class HotDiceAnimationController : public HotDiceBarAnimation {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(QQuickItem, progressBarCanvasGroup)
  // The effect's animation says when the bar appears.
  REF(Animator, effectAnimator)

  // Counts the hot dice just reached, of which the server does not know yet.
  Task ChangeSliderValue(Slider* slider, Label* label, int goal, int current);
  Task ShowProgressBar();
  Task HideProgressBar();

 private:
  void OnCreated() override;

  Task showing;
};
