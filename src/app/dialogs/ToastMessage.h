#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/Label.h"

// A short notice that fades in, stays a moment and is gone.
class ToastMessage : public Component {
  Q_OBJECT
  TEMPLATED(ToastMessage)

 public:
  REF(Label, messageText)
  VALUE(double, fadeDuration, 0.3)
  VALUE(double, duration, 1.6)
  // Where a screen wants the toast's centre, in its parent's coordinates; otherwise it keeps its usual place.
  STATE(bool, placed, false)
  STATE(double, placeY, 0)

  Task Show(QString message);
};
