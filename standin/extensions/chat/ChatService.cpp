/*
 * Reads the JSON record out of a chat request and wraps results and errors in the form that the
 * chat answers share.
 */
#include "standin/extensions/chat/ChatService.h"

#include <QJsonDocument>

#include "platform/sfs/SFSValue.h"

namespace standin::ChatService {

QJsonObject Record(const Request& request) {
  const SFSValue* text = request.params.Find("request");
  RefuseUnless(text && text->As<SFSText>(), "the request is not of the long text type");
  // Text that is not a JSON object gives an empty record, whose missing user id is then refused
  // below.
  const QJsonObject record = QJsonDocument::fromJson(text->As<SFSText>()->text.toUtf8()).object();
  const bool isAboutBlocking =
      QStringList{"BlockUser", "UnBlockUser", "UserStatus"}.contains(request.command);
  // The three blocking commands carry 0 as their user id, all others the player's own.
  RefuseUnless(record["userId"] == (isAboutBlocking ? 0 : request.player.id), "wrong user id");
  return record;
}

// Both keys are present in each answer, and the unused one is null.
void Answer(Request& request, const SFSValue& result) {
  request.reply.PutSFSObject("response", SFSObject().Put("result", result).PutNull("error"));
}

void AnswerError(Request& request, Code code) {
  const SFSObject error = SFSObject().PutInt("code", static_cast<int>(code)).PutNull("message");
  request.reply.PutSFSObject("response", SFSObject().PutNull("result").PutSFSObject("error", error));
}

}  // namespace standin::ChatService
