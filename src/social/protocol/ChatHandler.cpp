/*
 * Sends the chat switch's three commands, which carry no parameters, and turns their replies into
 * events.
 */
#include "social/protocol/ChatHandler.h"

void ChatHandler::Initialize() {
  RequestHandler::Initialize();
  AddReader(Commands::IsChatEnable,
            [this](const SFSObject& reply) { IsChatEnableReceive.Raise(reply.GetBool("response")); });
  // A false response raises nothing here or for EnableChat, so subscribers hear only of success.
  AddReader(Commands::DisableChat, [this](const SFSObject& reply) {
    if (reply.GetBool("response")) OnDisableChatReceive.Raise();
  });
  AddReader(Commands::EnableChat, [this](const SFSObject& reply) {
    if (reply.GetBool("response")) OnEnableChatReceive.Raise();
  });
}

void ChatHandler::Ask(const QString& command) {
  CreateCommand(command);
  Send();
}
