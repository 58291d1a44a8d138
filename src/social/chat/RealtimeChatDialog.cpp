/*
 * Opens the private chat with a contact, handles its deletion and clears the shared state when it
 * closes. OpponentUserId and the open conversation are what the chat's other components work from.
 */
#include "social/chat/RealtimeChatDialog.h"

#include "app/analytics/AnalyticManager.h"
#include "app/dialogs/DialogManager.h"
#include "social/ChatText.h"
#include "social/protocol/ChatVariables.h"
#include "social/protocol/ConversationHandler.h"

void RealtimeChatDialog::Show(const ProfilePtr& contact) {
  // Set before the dialog is shown, because ChatDialogBlockUserChecker reads it when it starts.
  Shared<OpponentUserId>().SetValue(contact->userId);
  DialogManager::Instance().ShowDialog<RealtimeChatDialog>(
      DialogShowOption::OnTop, [contact](RealtimeChatDialog* dialog) { dialog->InitializeChat(contact); });
}

void RealtimeChatDialog::InitializeChat(const ProfilePtr& profile) {
  Shared<ConversationHandler>().OnDeleteConversationsReceive.Resubscribe(
      this, &RealtimeChatDialog::ReceiveDeleteConversation);
  Shared<DeleteConversationVariable>().OnEventRaised.Resubscribe(this,
                                                                 &RealtimeChatDialog::OnDeleteConversation);
  opponentAvatar->Initialize(profile);
  contactName = ChatText::NameForDisplay(profile->name);

  auto& conversation = Shared<ConversationWithProfileDtoVariable>();
  // Opening the chat counts as reading it. A first chat has no conversation and so no count to
  // clear.
  if (conversation.Value()) conversation.UpdateNewMessageCount(0);
}

void RealtimeChatDialog::OnDeleteConversation() {
  AnalyticManager::DesignEvent({"Social", "Chat", "DeleteChat"});
  const ConversationPtr conversation = Shared<ConversationWithProfileDtoVariable>().Value();
  // With no conversation there is nothing to delete on the server, so the chat simply closes.
  // Otherwise it stays open until the server's reply closes it.
  if (!conversation) return Close();
  Shared<ConversationHandler>().DeleteConversations({conversation->id});
}

void RealtimeChatDialog::OnClose() {
  // Cleared so that messages arriving later are not taken as read in a chat that is gone.
  Shared<ConversationWithProfileDtoVariable>().SetValue(nullptr);
  Shared<OpponentUserId>().SetValue(OpponentUserId::nobody);
}
