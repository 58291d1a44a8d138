/*
 * Reads the picture container's JSON into lookup tables and answers picture queries from them.
 * FromAsset fills the tables once; the getters then only look up, by position for avatars and by
 * name for the rest. The names in the JSON must therefore equal what NameOf gives for a type.
 * Resources and games insist on a picture, while avatars, shop items and default collections have
 * a fallback or an empty answer.
 */
#include "app/content/LiveopsAssetManager.h"

#include <QJsonArray>

#include "app/collections/CollectionAsset.h"
#include "app/collections/CollectionType.h"
#include "app/content/RemoteAssetManager.h"
#include "app/games/GameType.h"
#include "app/resources/ResourceType.h"

namespace {

// A missing table reads as an empty object and gives an empty map, so its absence shows only when
// a picture is asked for.
QHash<QString, QUrl> Pictures(const Asset& asset, const char* table) {
  const QJsonObject files = asset.data[table].toObject();
  QHash<QString, QUrl> pictures;
  for (const QString& name : files.keys()) pictures.insert(name, asset.Picture(files[name]));
  return pictures;
}

QUrl RequiredPicture(const QHash<QString, QUrl>& pictures, const QString& name) {
  if (!pictures.contains(name)) throw Failure("the picture container has no picture of " + name);
  return pictures[name];
}

}  // namespace

std::shared_ptr<LiveopsAssetManager> LiveopsAssetManager::Instance() {
  return RemoteAssetManager::GetAsset<LiveopsAssetManager>(AssetKey);
}

std::shared_ptr<LiveopsAssetManager> LiveopsAssetManager::FromAsset(const Asset& asset) {
  // The resources table marks a usable container. Without it there is no record, and
  // RemoteAssetManager reports the download as failed.
  if (!asset.data["resources"].isObject()) return nullptr;
  auto container = std::make_shared<LiveopsAssetManager>();
  // The position in this list is the avatar's id, so the order must be kept.
  for (const QJsonValue file : asset.data["avatars"].toArray())
    container->avatarSprites.push_back(asset.Picture(file));
  container->gameSpriteMap = Pictures(asset, "games");
  container->resourceSpriteMap = Pictures(asset, "resources");
  container->shopItemSpriteMap = Pictures(asset, "shop_items");

  const QJsonObject collections = asset.data["default_collections"].toObject();
  for (const QString& type : collections.keys())
    container->defaultCollectionMap.insert(type, CollectionAsset::Read(asset, collections[type].toObject()));
  for (const QJsonValue message : asset.data["realtime_texts"].toArray())
    container->realtimeTextMessageAsset.textMessages.push_back(
        {message["id"].toInt(), message["text"].toString()});
  return container;
}

QUrl LiveopsAssetManager::AvatarSprite(int avatarId) const {
  if (avatarSprites.empty()) return {};
  // With three avatars, ids 0 to 2 have their own picture, and 7 or -1 gets that of 0.
  return avatarSprites[avatarId >= 0 && avatarId < AvatarCount() ? avatarId : 0];
}

QUrl LiveopsAssetManager::ResourceSprite(ResourceType resourceType) const {
  return RequiredPicture(resourceSpriteMap, NameOf(resourceType));
}

QUrl LiveopsAssetManager::GameSprite(GameType gameType) const {
  return RequiredPicture(gameSpriteMap, NameOf(gameType));
}

std::shared_ptr<CollectionAsset> LiveopsAssetManager::GetDefaultCollection(CollectionType type) const {
  // A type without a default collection gives a null pointer.
  return defaultCollectionMap.value(NameOf(type));
}
