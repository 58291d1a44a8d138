/*
 * Declares the private message channel: one command to send, and two events. The answer to a sent
 * message comes wrapped in a RequestResult, which can hold an error, while an arriving message
 * comes bare.
 */
#pragma once

#include "social/protocol/ChatServiceHandler.h"

// Sends private messages and hears of those that arrive.
class PrivateMessageHandler : public ChatServiceHandler {
 public:
  struct Commands {
    static constexpr auto SendPrivateMessage = "SendPrivateMessage";
    static constexpr auto PrivateMessageReceived = "PrivateMessageReceived";
  };

  QString Name() const override { return "PrivateMessage"; }
  void Initialize() override;

  void SendPrivateMessage(qint64 contactUserId, const MessageContentDto& message);

  Event<RequestResult<MessageSentDto>> OnPrivateMessageSent;
  Event<MessageSentDto> OnPrivateMessageReceived;
};
