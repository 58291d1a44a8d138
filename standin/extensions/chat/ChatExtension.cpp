/*
 * Answers whether a player's chat is on and turns it on or off.
 */
#include "standin/extensions/chat/ChatExtension.h"

namespace standin {

ChatExtension::ChatExtension(StandIn& standIn) : Extension(standIn, "Chat") {
  On("IsChatEnable",
     [this](Request& request) { request.reply.PutBool("response", IsEnabled(request.player)); });
  On("DisableChat", [this](Request& request) { Switch(request, false); });
  On("EnableChat", [this](Request& request) { Switch(request, true); });
}

void ChatExtension::Switch(Request& request, bool enabled) {
  SetEnabled(request.player, enabled);
  // Tells that the switch was made, not how it now stands, so DisableChat answers true as well.
  request.reply.PutBool("response", true);
}

}  // namespace standin
