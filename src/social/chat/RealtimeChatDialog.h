#pragma once

#include "app/dialogs/Dialog.h"
#include "app/player/Avatar.h"
#include "app/player/Profile.h"

// The private chat with one contact. Its parts are components of the template, joined by the chat's Shared
// variables.
class RealtimeChatDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(RealtimeChatDialog)

 public:
  REF(Avatar, opponentAvatar)
  STATE(QString, contactName, {})

  // Set the open conversation first, if the contact has one.
  static void Show(const ProfilePtr& contact);

 private:
  void InitializeChat(const ProfilePtr& profile);
  void OnDeleteConversation();
  void ReceiveDeleteConversation() { Close(); }
  void OnClose() override;
};
