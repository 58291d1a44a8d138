#pragma once

#include "platform/runtime/Animator.h"
#include "platform/runtime/Task.h"
#include "platform/ui/Label.h"

// The way in and out of a speech bubble.
class RealtimeTextMessageAnimationPopup : public Animator {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(double, hideSeconds, 0.25)

  void Hide() { SetTrigger("Hide"); }
};

// A speech bubble that goes by itself.
class RealtimeTextMessagePopup : public Component {
  Q_OBJECT
  TEMPLATED(RealtimeTextMessagePopup)

 public:
  VALUE(double, lifeTimeDuration, 2.5)
  REF(RealtimeTextMessageAnimationPopup, popupAnimation)
  REF(Label, messageRtlText)

  Task InitTextMessagePopup(QString text);
};
