#include "dice/board/SkinLoader.h"

#include "app/content/LiveopsAssetManager.h"
#include "app/content/RemoteAssetManager.h"

void SkinLoader::Load(const CollectionSetPtr& cover, const Wear& wear) {
  CancelPending();
  const auto assetManager = LiveopsAssetManager::Instance();
  if (const auto standard = assetManager ? assetManager->GetDefaultCollection(type) : nullptr)
    wear(*standard);
  if (!cover) return;
  RemoteAssetManager::LoadAsset<CollectionAsset>(this, cover->RemoteAssetKey(),
                                                 [wear](const auto& asset) { wear(*asset); });
}
