/*
 * Takes a packet through a fixed order of steps: CanProcess, PreProcess, the checks of its action,
 * the action, then the sub-handler of the same route. An action and its checks share one key, the
 * full address, which AddAction builds from Name() and the action's own address. Routes are
 * compared whole, so a sub-handler gets only packets for the exact routes it was added with, not
 * for longer ones that begin the same way.
 */
#include "app/pelnix/PelHandler.h"

namespace Pelnix {

QStringList PelHandler::ActionAddresses() const {
  QStringList addresses;
  for (const auto& entry : actions) addresses.append(entry.first);
  return addresses;
}

Task PelHandler::Process(ClientPtr client, PacketPtr packet) {
  if ((actions.empty() && handlerActions.empty()) || !packet->HasRoute()) co_return;
  if (!co_await CanProcess(client, packet)) co_return;
  co_await PreProcess(client, packet);

  const QString route = packet->ToRoute();
  if (actions.contains(route)) {
    // A failed check ends the whole call, so the sub-handler of this route does not run either.
    if (!co_await PassesChecks(client, packet)) co_return;
    co_await actions.at(route)(client, packet);
  }
  if (handlerActions.contains(route)) co_await handlerActions.at(route)->Process(client, packet);
}

QString PelHandler::Name() const {
  if (!name) name = DeclaredRoute().value_or(PelRouteAttribute()).name;
  return *name;
}

PelHandler& PelHandler::AddAction(const QString& address, const PelAction& action) {
  if (address.trimmed().isEmpty()) return *this;
  // With the name "shop" and the address "buy" the key is "shop/buy"; with a blank name it is
  // "buy".
  const QString key = Name().trimmed().isEmpty() ? address : PackRoutes({Name(), address});
  actions[key] = action.run;
  // The attributes have no public default constructor, so operator[] would not compile here as it
  // does for the actions.
  if (action.access) actionAccessLevelChecks.insert_or_assign(key, *action.access);
  if (action.required) actionRequiredBodyChecks.insert_or_assign(key, *action.required);
  return *this;
}

PelHandler& PelHandler::AddAction(const PelAction& action) {
  return action.route ? AddAction(action.route->name, action) : *this;
}

PelHandler& PelHandler::AddHandler(const std::shared_ptr<IPelHandler>& handler, const QStringList& routes) {
  for (const QString& route : routes) handlerActions[route] = handler;
  return *this;
}

void PelHandler::MapActions() {
  for (const PelAction& action : DeclaredActions()) AddAction(action);
}

Async<bool> PelHandler::CanProcess(ClientPtr, PacketPtr) { co_return true; }

Task PelHandler::PreProcess(ClientPtr, PacketPtr) { co_return; }

Async<bool> PelHandler::PassesChecks(ClientPtr client, PacketPtr packet) {
  const QString route = packet->ToRoute();
  if (actionAccessLevelChecks.contains(route)) {
    if (!co_await actionAccessLevelChecks.at(route).CanAccess(client, packet)) co_return false;
  }
  if (!actionRequiredBodyChecks.contains(route)) co_return true;
  co_return co_await actionRequiredBodyChecks.at(route).CanCastBody(client, packet);
}

}  // namespace Pelnix
