#pragma once

#include "app/content/RealtimeTextMessageAsset.h"
#include "platform/content/Asset.h"

enum class CollectionType;
enum class GameType;
enum class ResourceType;
struct CollectionAsset;

// The downloaded picture container. A picture is an address for a Picture's source, empty for none.
class LiveopsAssetManager {
 public:
  static constexpr auto AssetKey = "asset_container";

  // None until the content has been loaded.
  static std::shared_ptr<LiveopsAssetManager> Instance();
  static std::shared_ptr<LiveopsAssetManager> FromAsset(const Asset& asset);

  // The first avatar for an id that has none.
  QUrl AvatarSprite(int avatarId) const;
  int AvatarCount() const { return static_cast<int>(avatarSprites.size()); }
  // Both throw for a type without a picture.
  QUrl ResourceSprite(ResourceType resourceType) const;
  QUrl GameSprite(GameType gameType) const;
  QUrl ShopItemSprite(const QString& sku) const { return shopItemSpriteMap.value(sku); }
  std::shared_ptr<CollectionAsset> GetDefaultCollection(CollectionType type) const;
  const RealtimeTextMessageAsset& GetRealtimeTextMessageAsset() const { return realtimeTextMessageAsset; }

 private:
  std::vector<QUrl> avatarSprites;
  // Each by its type's name.
  QHash<QString, QUrl> gameSpriteMap;
  QHash<QString, QUrl> resourceSpriteMap;
  QHash<QString, QUrl> shopItemSpriteMap;
  QHash<QString, std::shared_ptr<CollectionAsset>> defaultCollectionMap;
  RealtimeTextMessageAsset realtimeTextMessageAsset;
};
