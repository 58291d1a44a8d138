#pragma once

#include <deque>

#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "social/chat/ChatBlocking.h"
#include "social/chat/RealtimeShowChatMessages.h"

// Sends what the player has typed, and draws it once the chat service has taken it.
class RealtimeChatSendMessage : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(TextField, chatMessageInputField)
  REF(RealtimeShowChatMessages, showChatMessages)
  REF(ChatDialogBlockUserChecker, chatBlockUserChecker)
  // It is grey while it is not interactable.
  REF(Button, sendButton)

 private:
  void OnCreated() override;
  void OnStarted() override;
  bool InputFieldHasText() const { return !chatMessageInputField->text->isEmpty(); }
  void OnPrivateMessageButtonSend();
  void OnPrivateMessageSent(const RequestResult<MessageSentDto>& reply);
  void HandleSentMessageError(const Pelnix::Error& error);
  void MakeMessageUI(const TextMessageContentDto& content, const MessageSentDto& sent);

  // A reply carries no text, so each one stands for the oldest of these.
  std::deque<TextMessageContentDto> unanswered;
  int messageSizeLimit = 0;
};
