/*
 * Turns the login's answer into the app's shared state. The payload is split into common data, the
 * player's own data and the profile, and values of a previous player are dropped before new ones
 * are filled in. The clock and settings come first, then the store and the registries, and the
 * profile closes the sequence. The order is part of the contract, since later steps may read what
 * earlier ones have set up.
 */
#include "app/startup/LoginPayload.h"

#include "app/collections/CollectionManager.h"
#include "app/content/LiveopsAssetManager.h"
#include "app/content/RemoteAssetManager.h"
#include "app/games/Game.h"
#include "app/levels/LevelManager.h"
#include "app/player/User.h"
#include "app/resources/ResourceManager.h"
#include "dicegrid/model/DiceGridGame.h"
#include "foundation/time/NetworkTime.h"
#include "normalgame/model/CheckPoint.h"
#include "normalgame/model/NormalGame.h"
#include "platform/runtime/PlayerState.h"
#include "progression/chests/Chest.h"
#include "progression/pending/PendingReward.h"
#include "realtime/model/RealtimeGame.h"
#include "shop/offers/OfferManager.h"
#include "shop/purchases/IAPManager.h"
#include "tournament/model/TournamentManager.h"

namespace {

// The player whose values the shared state holds.
struct HeldPlayer {
  // Empty until the first login, which therefore has nobody to forget.
  std::optional<int> id;
};

// Each may look into those before it: the games, for one, register themselves with their tournaments.
void InitializeManagers(const SFSObject& commonData, const SFSObject& userData) {
  CollectionManager::Initialize(commonData);
  ResourceManager::Initialize(commonData);
  // Has to stay behind ResourceManager::Initialize, so that the resources are already there when
  // the collections are sifted.
  CollectionManager::SkipUnreadable();
  GameDataManager::Initialize(commonData);
  OfferManager::Initialize(userData);
  LevelManager::Initialize(commonData);
  CheckPointManager::Initialize(commonData);
  TournamentManager::Initialize(commonData);
  RealtimeGameManager::Initialize(commonData);
  NormalGameManager::Initialize(commonData);
  DiceGridGameManager::Initialize(commonData);
  ChestManager::Initialize(commonData);
  PendingRewardsManager::Initialize(commonData, userData);
}

// The picture container comes down with every payload, and without a label.
void InitializeRemoteAssets() { RemoteAssetManager::AddAsset(LiveopsAssetManager::AssetKey, {}); }

}  // namespace

void ApplyLoginPayload(const SFSObject& payload, const std::vector<ShopItemDataPtr>& shopItems,
                       QuvestoShopManager& quvestoShopManager) {
  // The three parts are fetched before anything changes, so a payload that lacks one throws with
  // the held state untouched.
  const SFSObject commonData = Require(payload.FindSFSObject("common_data"), "the login's common_data");
  const SFSObject userData = Require(payload.FindSFSObject("user_data"), "the login's user_data");
  const SFSObject user = Require(payload.FindSFSObject("user"), "the login's user");
  const int userId = user.GetInt("id");
  // The exchange stores the new id and hands back the old one. Going from 7 to 7 keeps everything,
  // 7 to 8 forgets, and so does a later return to 7. It must run before the steps below, or it
  // would wipe what they have just filled in.
  if (const auto previous = std::exchange(Shared<HeldPlayer>().id, userId); previous && *previous != userId)
    PlayerState::ForgetAll();

  NetworkTime::UpdateTime(Require(payload.FindLong("clock"), "the login's clock"));
  Shared<Settings>().Initialize(commonData.GetSFSArray("settings"));
  InitializeRemoteAssets();
  Shared<IAPManager>().Initialize(shopItems);
  // This only sends the token request; the platform starts when the answer arrives.
  quvestoShopManager.OnInitialDataReceived();
  InitializeManagers(commonData, userData);
  // Last, because the profile refers to collections and levels.
  Shared<User>().LoadData(user);
}
