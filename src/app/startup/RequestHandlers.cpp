/*
 * Gathers the app's request handlers into one list for the connection. The entries point to the
 * shared instances, the same objects that the rest of the app sends its requests through, so an
 * answer reaches the handler whose events others have subscribed to. A new handler needs both its
 * include and a line in the list.
 */
#include "app/startup/RequestHandlers.h"

#include "app/link/DevelopHandler.h"
#include "app/player/ProfileHandler.h"
#include "app/player/UserHandler.h"
#include "app/webplatform/QuvestoPlatformHandler.h"
#include "dice/progression/HotDiceProgressionHandler.h"
#include "dicegrid/play/DiceGridGameHandler.h"
#include "normalgame/play/NormalGameHandler.h"
#include "progression/chests/ChestHandler.h"
#include "progression/collections/CollectionHandler.h"
#include "progression/pending/PendingRewardsHandler.h"
#include "realtime/protocol/RealtimeGameHandler.h"
#include "realtime/streak/WinStreakHandler.h"
#include "shop/catalogue/ShopHandler.h"
#include "shop/offers/OfferHandler.h"
#include "shop/piggy/PiggyHandler.h"
#include "social/protocol/ChatHandler.h"
#include "social/protocol/ConversationHandler.h"
#include "social/protocol/PrivateMessageHandler.h"
#include "tournament/TournamentHandler.h"

// Each call builds a new vector, but the pointers in it lead to the same objects. The caller owns
// the vector only and must not delete the handlers.
std::vector<RequestHandler*> RequestHandlers() {
  std::vector<RequestHandler*> handlers;
  // Turning a handler's address into a RequestHandler pointer needs the complete class, which is
  // why each handler's header is included above.
  handlers.push_back(&Shared<UserHandler>());
  handlers.push_back(&Shared<ProfileHandler>());
  handlers.push_back(&Shared<CollectionHandler>());
  handlers.push_back(&Shared<NormalGameHandler>());
  handlers.push_back(&Shared<DiceGridGameHandler>());
  handlers.push_back(&Shared<DevelopHandler>());
  handlers.push_back(&Shared<ChestHandler>());
  handlers.push_back(&Shared<PendingRewardsHandler>());
  handlers.push_back(&Shared<RealtimeGameHandler>());
  handlers.push_back(&Shared<WinStreakHandler>());
  handlers.push_back(&Shared<HotDiceProgressionHandler>());
  handlers.push_back(&Shared<TournamentHandler>());
  handlers.push_back(&Shared<QuvestoPlatformHandler>());
  handlers.push_back(&Shared<ChatHandler>());
  handlers.push_back(&Shared<ConversationHandler>());
  handlers.push_back(&Shared<PrivateMessageHandler>());
  handlers.push_back(&Shared<ShopHandler>());
  handlers.push_back(&Shared<OfferHandler>());
  handlers.push_back(&Shared<PiggyHandler>());
  return handlers;
}
