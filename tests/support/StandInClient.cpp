#include "tests/support/StandInClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>

#include "platform/runtime/Errors.h"

StandInClient::StandInClient(standin::StandIn& standIn) {
  link.ExtensionResponse.Subscribe(this, [this](const SmartFox::EventParams& event) {
    // The event's "cmd" is the extension's name. The command itself travels inside the params as
    // "Command", where Receive looks for it.
    inbox.push_back({event["cmd"].toString(), event["params"].value<SFSObject>()});
  });
  link.LoginError.Subscribe(this, [this](const SmartFox::EventParams& event) {
    // A refusal goes into the same inbox, so the wait in Login ends either way.
    inbox.push_back({{}, SFSObject().PutInt("errorCode", event["errorCode"].toInt())});
  });
  link.ConnectionLost.Subscribe(
      this, [this](const SmartFox::EventParams& event) { lostBecause = event["reason"].toString(); });
  link.Connect("127.0.0.1", standIn.server.Port());
  Await([this] { return link.IsConnected(); });
}

SFSObject StandInClient::Login(const QString& userName, const QString& password, const QString& zone) {
  // Leftovers must go first, or an old message would pass for the answer to this login.
  inbox.clear();
  link.Login(userName, password, zone);
  Await([this] { return !inbox.empty(); });
  const SFSObject first = inbox.front().params;
  inbox.pop_front();
  return first;
}

SFSObject StandInClient::Enter(const standin::Player& player) {
  return Login(player.username, player.password, standin::GameServer::gameZone);
}

SFSObject StandInClient::Ask(const QString& extension, const QString& command, const SFSObject& fields) {
  Send(extension, command, fields);
  return Receive(extension, command);
}

void StandInClient::Send(const QString& extension, const QString& command, const SFSObject& fields) {
  link.SendExtensionRequest(extension, SFSObject().PutUtfString("Command", command).PutAll(fields));
}

SFSObject StandInClient::Receive(const QString& extension, const QString& command) {
  // Searched anew on each round, because a push into the deque invalidates its iterators. No
  // events run between the successful search and the erase, so the iterator still holds there.
  auto found = inbox.end();
  Await([&] {
    found = std::ranges::find_if(inbox, [&](const Message& message) {
      return message.extension == extension && message.params.GetUtfString("Command") == command;
    });
    return found != inbox.end();
  });
  const SFSObject params = found->params;
  inbox.erase(found);
  return params;
}

void StandInClient::Await(const std::function<bool()>& condition) {
  // The limit is 10 seconds of real time, whatever the app's clock does.
  for (const QDeadlineTimer deadline(10'000); !condition();) {
    if (deadline.hasExpired()) throw Failure("the stand-in did not answer");
    QCoreApplication::processEvents();
    link.ProcessEvents();
  }
}
