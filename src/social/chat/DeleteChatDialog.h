#pragma once

#include "app/dialogs/Dialog.h"
#include "platform/ui/Button.h"

// Asks before the open conversation is deleted.
class DeleteChatDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(DeleteChatDialog)

 public:
  REF(Button, deleteChatButton)
  REF(Button, keepButton)

 private:
  void OnCreated() override;
  void OnDeleteChat();
};
