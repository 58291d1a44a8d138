/*
 * Sends a private message under the local user's id, and forwards both the answer to it and the
 * messages pushed by others to their events.
 */
#include "social/protocol/PrivateMessageHandler.h"

#include "social/records/ChatRequests.h"

void PrivateMessageHandler::Initialize() {
  RequestHandler::Initialize();
  Forward(Commands::SendPrivateMessage, OnPrivateMessageSent);
  Forward(Commands::PrivateMessageReceived, OnPrivateMessageReceived);
}

void PrivateMessageHandler::SendPrivateMessage(qint64 contactUserId, const MessageContentDto& message) {
  Relay(Commands::SendPrivateMessage, SendPrivateChatRequest{UserId(), contactUserId, message});
}
