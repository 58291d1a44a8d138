/*
 * Updates the open conversation in place and then raises an event with its id, so that listeners
 * find the new values already there.
 */
#include "social/protocol/ChatVariables.h"

void ConversationWithProfileDtoVariable::PrivateMessageSent(
    const std::optional<QString>& lastPreviewMessage) {
  auto& conversation = Require(Value(), "the open conversation");
  if (lastPreviewMessage) conversation.lastMessagePreview = *lastPreviewMessage;
  // The time moves on even when no preview was given.
  conversation.lastMessageTime = Clock::DeviceNow();
  OnPrivateMessageSent.Raise(conversation.id, lastPreviewMessage);
}

void ConversationWithProfileDtoVariable::UpdateNewMessageCount(int newMessageCount) {
  auto& conversation = Require(Value(), "the open conversation");
  // With keepCount, which is -1, the count stays as it is but the event is still raised.
  if (newMessageCount != keepCount) conversation.newMessageCount = newMessageCount;
  OnUpdateNewMessageCount.Raise(conversation.id);
}
