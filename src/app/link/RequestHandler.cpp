/*
 * Builds the requests of one server extension and hands its replies to the readers registered by
 * command. CreateCommand starts a request and Send raises it to whoever subscribed, which is the
 * connection. A reply comes in through GetRespond, passes PreprocessCommand and then reaches its
 * reader.
 */
#include "app/link/RequestHandler.h"

#include "app/player/User.h"
#include "platform/runtime/Log.h"

void RequestHandler::Initialize() {
  Log::Info("[" + Name() + "RequestHandler] Initialize");
  SendRequest.Clear();
  commandMap.clear();
}

void RequestHandler::GetRespond(const SFSObject& response) {
  // Reset for each reply, or one dropped reply would make every later one be dropped too.
  cancelCommand = false;
  const auto command = response.FindUtfString("Command");
  if (!command) {
    Log::Warning("response doesn't have command field");
    return;
  }
  const auto reader = commandMap.find(*command);
  if (reader == commandMap.end()) {
    Log::Warning("unhandled command received: " + *command);
    return;
  }
  PreprocessCommand(response);
  if (!cancelCommand) reader->second(response);
}

void RequestHandler::CreateCommand(const QString& command) {
  sFSObject = {};
  sFSObject.PutUtfString("Command", command);
}

void RequestHandler::Send() {
  // A listener may begin the next request before the others have seen this one.
  const SFSObject request = sFSObject;
  if (Log::IsEnabled())
    Log::Info("[↑SEND] " + Name() + ": " + request.GetUtfString("Command") + MaskedDump(request));
  SendRequest.Raise(request);
}

QStringList CredentialKeys() { return {"password", "token", "access_token", "code"}; }

QString MaskedDump(const SFSObject& object) { return '\n' + object.GetDump(CredentialKeys()); }

bool RequestHandler::IsRefused(const SFSObject& response) {
  // With an error and an empty transaction list this is a refusal; with an error and one holding
  // of this player it is not.
  if (!response.ContainsKey("error")) return false;
  const auto holdings = response.GetSFSArray("transactions").Map(&UserResource::New);
  return std::ranges::none_of(
      holdings, [](const UserResource& holding) { return holding.userId == Shared<User>().id; });
}
