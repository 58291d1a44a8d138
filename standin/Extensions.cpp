#include "standin/StandIn.h"
#include "standin/extensions/ChestExtension.h"
#include "standin/extensions/CollectionExtension.h"
#include "standin/extensions/DevelopExtension.h"
#include "standin/extensions/DiceGridGameExtension.h"
#include "standin/extensions/HotDiceProgressionExtension.h"
#include "standin/extensions/NormalGameExtension.h"
#include "standin/extensions/PendingRewardsExtension.h"
#include "standin/extensions/ProfileExtension.h"
#include "standin/extensions/QuvestoPlatformExtension.h"
#include "standin/extensions/TournamentExtension.h"
#include "standin/extensions/UserExtension.h"
#include "standin/extensions/chat/ChatExtension.h"
#include "standin/extensions/chat/ConversationExtension.h"
#include "standin/extensions/chat/PrivateMessageExtension.h"
#include "standin/extensions/realtime/RealtimeGameExtension.h"
#include "standin/extensions/realtime/WinStreakExtension.h"
#include "standin/extensions/shop/OfferExtension.h"
#include "standin/extensions/shop/PiggyExtension.h"
#include "standin/extensions/shop/ShopExtension.h"

namespace standin {

void StandIn::AddExtensions() {
  // While these lines run, Get finds only the extensions already added, so a constructor must
  // leave lookups to Start.
  Add<UserExtension>();
  Add<ProfileExtension>();
  Add<ChestExtension>();
  Add<PendingRewardsExtension>();
  Add<CollectionExtension>();
  Add<ChatExtension>();
  Add<ConversationExtension>();
  Add<PrivateMessageExtension>();
  Add<QuvestoPlatformExtension>();
  Add<DevelopExtension>();
  Add<HotDiceProgressionExtension>();
  Add<TournamentExtension>();
  Add<WinStreakExtension>();
  Add<DiceGridGameExtension>();
  Add<RealtimeGameExtension>();
  Add<NormalGameExtension>();
  Add<ShopExtension>();
  Add<OfferExtension>();
  Add<PiggyExtension>();
}

}  // namespace standin
