#pragma once

#include "platform/runtime/Component.h"

// Shows toasts over every scene. They do not queue: those shown close together overlap.
class ToastMessageManager : public Component {
  Q_OBJECT
  TEMPLATED(ToastMessageManager)

 public:
  REF(QQmlComponent, toastMessageTemplate)
  REF(QQuickItem, canvas)

  static void Show(const QString& message);

 private:
  void OnCreated() override;
};
