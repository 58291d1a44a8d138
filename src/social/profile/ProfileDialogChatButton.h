#pragma once

#include "social/profile/ProfileDialogController.h"
#include "social/protocol/ConversationHandler.h"

// Opens the chat with the player of a profile card.
class ProfileDialogChatButton : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(ProfileDialogController, profileDialogController)
  REF(Button, button)
  STATE(bool, isGlobalChatEnabled, true)

 private:
  void OnStarted() override;
  void OpenDialogChat();
  void OnUserConversationByUserIdReceive(const ConversationResult& reply);

  // Whose conversation this button is waiting for.
  ProfilePtr askedFor;
};
