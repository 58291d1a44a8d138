#include "dice/board/SkinLoader.h"

#include "app/content/LiveopsAssetManager.h"
#include "app/content/RemoteAssetManager.h"

void SkinLoader::Load(const CollectionSetPtr& cover, const Wear& wear) {
  CancelPending();
  const auto assetManager = LiveopsAssetManager::Instance();
  const auto standard = assetManager ? assetManager->GetDefaultCollection(type) : nullptr;
  // Without downloaded default art the built-in skin goes on, so that nobody wears the skin worn before.
  wear(standard ? *standard : CollectionAsset());
  if (!cover) return;
  RemoteAssetManager::LoadAsset<CollectionAsset>(this, cover->RemoteAssetKey(),
                                                 [wear](const auto& asset) { wear(*asset); });
}
