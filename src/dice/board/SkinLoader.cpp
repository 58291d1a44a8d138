#include "dice/board/SkinLoader.h"

#include "app/content/LiveopsAssetManager.h"
#include "app/content/RemoteAssetManager.h"

void SkinLoader::Load(const CollectionSetPtr& cover, const Wear& wear) {
  CancelPending();
  const auto assetManager = LiveopsAssetManager::Instance();
  if (const auto standard = assetManager ? assetManager->GetDefaultCollection(type) : nullptr)
    wear(*standard);
  if (!cover) return;

  const QString prefix = type == CollectionType::dice ? "dice_cover_" : "cup_cover_";
  RemoteAssetManager::LoadAsset<CollectionAsset>(this, prefix + cover->assetId,
                                                 [wear](const auto& asset) { wear(*asset); });
}
