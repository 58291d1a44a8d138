#pragma once

#include "platform/ui/Button.h"

// Marks the navigation bar's social button while messages are unread.
class SocialNavbarIndicatorController : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(QQuickItem, redDot)
  REF(Button, socialButton)

 private:
  void OnCreated() override;
};
