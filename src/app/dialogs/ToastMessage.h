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

  Task Show(QString message);
};
