#include "social/chat/RealtimeShowChatMessages.h"

#include "app/player/User.h"
#include "platform/runtime/Templates.h"
#include "platform/runtime/Tweens.h"
#include "social/chat/ChatTextMessageBox.h"
#include "social/protocol/ChatVariables.h"
#include "social/protocol/ConversationHandler.h"
#include "social/protocol/PrivateMessageHandler.h"

void RealtimeShowChatMessages::OnStarted() {
  auto& handler = Shared<ConversationHandler>();
  handler.OnConversationMessagesReceive.Subscribe(this, &RealtimeShowChatMessages::OnPreviousMessages);
  handler.OnConversationNewIncomeMessagesReceive.Subscribe(
      this, [this](const std::vector<MessageDto>& messages) { ShowChatMessages(messages, true); });

  const ConversationPtr conversation = Shared<ConversationWithProfileDtoVariable>().Value();
  noMessagesYetText->setVisible(!conversation);
  if (!conversation) return Shared<LoadPreviousMessagesEvent>().Raise();
  waitPopup->Show("در حال بارگذاری");
  handler.GetConversationMessages(conversation->id, 0);
}

void RealtimeShowChatMessages::OnPreviousMessages(const std::vector<MessageDto>& messages) {
  ShowChatMessages(messages, false);
  waitPopup->Hide();
  Shared<LoadPreviousMessagesEvent>().Raise();
}

void RealtimeShowChatMessages::ShowChatMessages(std::vector<MessageDto> messages, bool showTweenAnimation) {
  // Two quick pushes are answered with both messages and then with none.
  if (messages.empty() && chatsHolder->childItems().isEmpty()) noMessagesYetText->setVisible(true);

  std::ranges::stable_sort(messages, {}, &MessageDto::createdDate);
  for (const MessageDto& message : messages) {
    if (!message.content) continue;
    if (const auto* text = message.content->As<TextMessageContentDto>()) {
      CreateTextMessageBox(*text, message.createdDate, message.senderId == Shared<User>().id,
                           showTweenAnimation);
    } else if (message.content->As<StickerMessageContentDto>()) {
      CreateStickerMessageBox();
    }
  }
}

void RealtimeShowChatMessages::CreateTextMessageBox(const TextMessageContentDto& content, Moment date,
                                                    bool isPlayer, bool showTweenAnimation) {
  auto* box = Instantiate<ChatTextMessageBox>(
      isPlayer ? playerChatMessageBoxTemplate : opponentChatMessageBoxTemplate, chatsHolder);
  box->SetMessage(content.text, date);
  if (showTweenAnimation) {
    Tweens::Scale(this, box, box->scale(), messageBoxShowDuration).Ease(messageBoxAnimationCurve);
    box->setScale(messageBoxStartScale);
  }
  noMessagesYetText->setVisible(false);
  ForceLayout();
}

void RealtimeShowChatMessages::ForceLayout() {
  UpdateLayouts();
  scrollView->SetVerticalPosition(0);
}

void RealtimeChatDialogReceiveOpponentMessage::OnStarted() {
  Shared<PrivateMessageHandler>().OnPrivateMessageReceived.Subscribe(
      this, &RealtimeChatDialogReceiveOpponentMessage::OnPrivateMessageReceived);
}

void RealtimeChatDialogReceiveOpponentMessage::OnPrivateMessageReceived(const MessageSentDto& message) {
  const ConversationPtr conversation = Shared<ConversationWithProfileDtoVariable>().Value();
  // A first talk has no conversation to compare with until it is reopened, so the contact's answer is known
  // by its sender.
  const bool forThisDialog = conversation ? conversation->id == message.conversationId
                                          : message.senderId == Shared<OpponentUserId>().Value();
  if (forThisDialog) Shared<ConversationHandler>().GetConversationNewIncomeMessages(message.conversationId);
}
