/*
 * Runs the two checks that a packet can meet before its action does, and logs the route of a
 * packet that is turned away.
 */
#include "app/pelnix/PelAttributes.h"

#include "platform/runtime/Log.h"

namespace Pelnix {

Async<bool> AccessLevelAttribute::CanAccess(ClientPtr client, PacketPtr packet) const {
  const auto accessLevel = makeAccessLevel();
  const bool allowed = co_await accessLevel->CanProcess(client, packet);
  if (!allowed) Log::Info("access denied to route : " + packet->ToRoute());
  co_return allowed;
}

Async<bool> RequiredBodyAttribute::CanCastBody(ClientPtr client, PacketPtr packet) const {
  if (fits(*packet)) co_return true;
  // With no error set, the client gets no answer from here and only the log shows the refusal.
  if (error) co_await client->Response(*error, packet->MessageId());
  Log::Info("Invalid body type with route : " + packet->ToRoute());
  co_return false;
}

}  // namespace Pelnix
