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
  // Centred on the place, for a screen whose usual place for toasts holds what the toast speaks of.
  static void Show(const QString& message, const QQuickItem& place);

 private:
  void OnCreated() override;
};
