/*
 * Fills the chat with bubbles and keeps it up to date. At the start RealtimeShowChatMessages loads
 * the earlier messages of the open conversation and then raises LoadPreviousMessagesEvent, which
 * lets the player send. RealtimeChatDialogReceiveOpponentMessage draws nothing: it asks the server
 * for new messages, and the answer comes back through ConversationHandler to be drawn. For a first
 * chat it also fetches the conversation and makes it the open one.
 */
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
  // A first chat has nothing to load, so the event is raised at once; without it the send button
  // would stay off.
  if (!conversation) return Shared<LoadPreviousMessagesEvent>().Raise();
  waitPopup->Show("در حال بارگذاری");
  handler.GetConversationMessages(conversation->id, 0);
}

void RealtimeShowChatMessages::OnPreviousMessages(const std::vector<MessageDto>& messages) {
  ShowChatMessages(messages, false);
  waitPopup->Hide();
  // Raised after the bubbles are drawn, so a message sent now lands below the earlier ones.
  Shared<LoadPreviousMessagesEvent>().Raise();
}

void RealtimeShowChatMessages::ShowChatMessages(std::vector<MessageDto> messages, bool showTweenAnimation) {
  // Two quick pushes are answered with both messages and then with none.
  if (messages.empty() && chatsHolder->childItems().isEmpty()) noMessagesYetText->setVisible(true);

  // Puts the oldest first, since each bubble is added after the ones before it. Messages of the
  // same time keep the order in which they came.
  std::ranges::stable_sort(messages, {}, &MessageDto::createdDate);
  for (const MessageDto& message : messages) {
    // A message without content is skipped.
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
    // The tween comes first because its target is read from the box, which still has its
    // template's scale. Were the start scale set before it, the target would be 0.5 too and the
    // bubble would stay small.
    Tweens::Scale(this, box, box->scale(), messageBoxShowDuration).Ease(messageBoxAnimationCurve);
    box->setScale(messageBoxStartScale);
  }
  noMessagesYetText->setVisible(false);
  ForceLayout();
}

void RealtimeShowChatMessages::ForceLayout() {
  // The layouts are updated first, so the scroll position is set against the height that includes
  // the new bubble.
  UpdateLayouts();
  scrollView->SetVerticalPosition(0);
}

void RealtimeChatDialogReceiveOpponentMessage::OnStarted() {
  auto& messages = Shared<PrivateMessageHandler>();
  messages.OnPrivateMessageReceived.Subscribe(
      this, &RealtimeChatDialogReceiveOpponentMessage::OnPrivateMessageReceived);
  messages.OnPrivateMessageSent.Subscribe(this,
                                          &RealtimeChatDialogReceiveOpponentMessage::OnPrivateMessageSent);
  Shared<ConversationHandler>().OnUserConversationReceive.Subscribe(
      this, &RealtimeChatDialogReceiveOpponentMessage::OnConversationReceived);
}

void RealtimeChatDialogReceiveOpponentMessage::OnPrivateMessageReceived(const MessageSentDto& message) {
  if (const ConversationPtr conversation = Shared<ConversationWithProfileDtoVariable>().Value()) {
    // The push only prompts a request for the new messages. One for another conversation is
    // ignored here; SocialMenu updates its row.
    if (conversation->id == message.conversationId)
      Shared<ConversationHandler>().GetConversationNewIncomeMessages(conversation->id);
    return;
  }
  // With no conversation open, the sender is the one sign that the message belongs to this chat.
  if (message.senderId != Shared<OpponentUserId>().Value()) return;
  Adopt(message.conversationId);
  Shared<ConversationHandler>().GetConversationNewIncomeMessages(message.conversationId);
}

void RealtimeChatDialogReceiveOpponentMessage::OnPrivateMessageSent(
    const RequestResult<MessageSentDto>& reply) {
  // The first message sent makes the conversation, and the reply gives its id.
  if (!reply.HasError() && reply.result && !Shared<ConversationWithProfileDtoVariable>().Value())
    Adopt(reply.result->conversationId);
}

void RealtimeChatDialogReceiveOpponentMessage::Adopt(qint64 conversationId) {
  // The player's first message and the contact's answer can name the same conversation before it
  // has arrived, so it is asked for once.
  if (adopting == conversationId) return;
  adopting = conversationId;
  Shared<ConversationHandler>().GetUserConversation(conversationId);
}

void RealtimeChatDialogReceiveOpponentMessage::OnConversationReceived(
    const RequestResult<ConversationWithProfileDto>& reply) {
  auto& open = Shared<ConversationWithProfileDtoVariable>();
  // SocialMenu requests conversations through the same handler, so a reply counts only if it has
  // the adopted id and no conversation is open by then.
  if (reply.HasError() || !reply.result || reply.result->id != adopting || open.Value()) return;
  open.SetValue(std::make_shared<ConversationWithProfileDto>(*reply.result));
}
