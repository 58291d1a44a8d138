#pragma once

#include <QJsonObject>

#include "standin/core/Extension.h"

// The forms in which the game server relays the chat service's requests and answers.
namespace standin::ChatService {

enum class Code {
  ContactChatIsDisable = 1,
  YourChatIsDisable,
  YouAreBlocked,
  YouBlockContact,
  ConversationNotFound,
  WrongContactId
};

// The request's record. Refuses one that is not long text or that speaks for another player.
QJsonObject Record(const Request& request);

void Answer(Request& request, const SFSValue& result);
void AnswerError(Request& request, Code code);

}  // namespace standin::ChatService
