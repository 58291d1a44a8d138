/*
 * Keeps each extension's handlers by command name, runs the one a request names and sends its
 * pushes through the game server under the extension's name.
 */
#include "standin/core/Extension.h"

#include "standin/StandIn.h"

namespace standin {

Extension::Extension(StandIn& standIn, const QString& name)
    : standIn(standIn), catalogue(standIn.catalogue), store(standIn.store), dice(standIn.dice), name(name) {}

void Extension::Handle(Request& request) {
  const auto handler = commands.find(request.command);
  // GameServer::Dispatch turns this into an error reply; the link stays open.
  RefuseUnless(handler != commands.end(), "unknown command");
  handler->second(request);
}

void Extension::Push(Player& player, const QString& command, SFSObject params) {
  standIn.server.Send(player, name, params.PutUtfString("Command", command));
}

void Extension::On(const QString& command, std::function<void(Request&)> handler) {
  commands[command] = std::move(handler);
}

}  // namespace standin
