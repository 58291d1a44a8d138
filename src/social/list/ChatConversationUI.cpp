/*
 * Draws a conversation as a row and opens its chat on a click. SocialMenu calls
 * InitChatConversationUI again whenever the record changes, so it must be able to run repeatedly
 * on the same row.
 */
#include "social/list/ChatConversationUI.h"

#include "foundation/utility/TimeUtility.h"
#include "platform/runtime/Log.h"
#include "social/ChatText.h"
#include "social/chat/RealtimeChatDialog.h"
#include "social/protocol/ChatVariables.h"

void ChatConversationUI::OnCreated() { button->Clicked.Subscribe(this, &ChatConversationUI::OpenChatDialog); }

void ChatConversationUI::InitChatConversationUI(const ConversationPtr& record, int messagePreviewLimit) {
  Log::Info("Initializing ChatConversationUI with conversationDto: " + QString::number(record->id));
  conversationDto = record;
  // A conversation without a last message has no time, and the label is then left as it was.
  if (record->lastMessageTime)
    lastChatMessageDateText->text = TimeUtility::GetElapsedTimeAsString(*record->lastMessageTime);

  if (const ProfilePtr contact = record->PrivateMessageContactProfile()) {
    avatar->Initialize(contact);
    nameText->text = ChatText::NameForDisplay(contact->name);
  } else {
    avatar->InitializeDummy();
  }

  unreadMessagesHolder->setVisible(record->newMessageCount > 0);
  unreadMessagesCountText->text = QString::number(record->newMessageCount);
  const QString& preview = record->lastMessagePreview;
  // A preview as long as the limit is cut as well, unlike in ChatText::Limit: at 15, a preview of
  // 15 units gains the dots and one of 14 stays whole.
  lastChatMessageText->text = ChatText::OneLine(
      preview.size() >= messagePreviewLimit ? ChatText::Cut(preview, messagePreviewLimit) : preview);
}

void ChatConversationUI::OpenChatDialog() {
  const ProfilePtr contact = conversationDto->PrivateMessageContactProfile();
  if (!contact) return;
  // Set before the dialog is shown, as its parts look for the open conversation when they start.
  // It is the row's own record, not a copy.
  Shared<ConversationWithProfileDtoVariable>().SetValue(conversationDto);
  RealtimeChatDialog::Show(contact);
}
