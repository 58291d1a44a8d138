/*
 * Turns the player's consent into a shared event, on which RealtimeChatDialog sends the request;
 * keeping the chat just closes this dialog.
 */
#include "social/chat/DeleteChatDialog.h"

#include "social/protocol/ChatVariables.h"

void DeleteChatDialog::OnCreated() {
  Dialog::OnCreated();
  deleteChatButton->Clicked.Subscribe(this, &DeleteChatDialog::OnDeleteChat);
  keepButton->Clicked.Subscribe(this, &Dialog::Close);
}

void DeleteChatDialog::OnDeleteChat() {
  Shared<DeleteConversationVariable>().Raise();
  Close();
}
