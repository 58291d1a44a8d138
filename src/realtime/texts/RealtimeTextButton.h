#pragma once

#include "platform/ui/Button.h"

// Opens the quick texts, where the server allows them.
class RealtimeTextButton : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Button, chatButton)

 private:
  void OnStarted() override;
  void OpenChatDialog();
};
