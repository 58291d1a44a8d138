/*
 * Builds collections and their sets from server records and answers questions about them. The
 * records hold ids rather than pointers, and the getters look these up in ResourceManager and
 * CollectionManager when called, so an answer depends on what those managers hold at that moment.
 * A set learns its type through its collection, and from the type comes the key of its art.
 */
#include "app/collections/Collection.h"

#include <tuple>

#include "app/collections/CollectionManager.h"
#include "app/resources/ResourceManager.h"

CollectionPtr Collection::New(const SFSObject& data) {
  // Read once for two uses: the name is kept as it is and also decides the collection's type.
  const QString name = data.GetUtfString("name");
  return std::make_shared<Collection>(Collection{
      .id = data.GetInt("id"),
      .name = name,
      .unknownCardResourceId = data.GetInt("unknown_card_resource_id"),
      .currencyResourceId = data.GetInt("currency_resource_id"),
      .wildCardResourceId = data.GetInt("wild_card_resource_id"),
      .rewardId = data.GetInt("reward_id"),
      .maxCurrency = data.GetInt("max_currency"),
      .duplicateChance = data.GetInt("duplicate_chance"),
      .collectionType = ParseCollectionType(name),
  });
}

ResourcePtr Collection::UnknownCardResource() const {
  return ResourceManager::GetResource(unknownCardResourceId);
}

ResourcePtr Collection::CurrencyResource() const { return ResourceManager::GetResource(currencyResourceId); }

ResourcePtr Collection::WildCardResource() const { return ResourceManager::GetResource(wildCardResourceId); }

ResourceListPtr Collection::RewardList() const { return ResourceManager::GetResourceList(rewardId); }

CollectionSetPtr CollectionSet::New(const SFSObject& data) {
  return std::make_shared<CollectionSet>(CollectionSet{
      .id = data.GetInt("id"),
      .name = data.GetUtfString("name"),
      .collectionId = data.GetInt("collection_id"),
      .assetId = data.GetUtfString("asset_id"),
      .maxCount = data.GetInt("max_count"),
      .resourceId = data.GetInt("resource_id"),
      .unlockLevelId = data.GetInt("unlock_level_id"),
      .currencyValue = data.GetInt("currency_value"),
  });
}

CollectionPtr CollectionSet::GetCollection() const {
  return CollectionManager::GetCollectionById(collectionId);
}

std::optional<CollectionType> CollectionSet::GetCollectionType() const {
  const CollectionPtr collection = GetCollection();
  // A set whose collection is not found has no type, just like one whose collection has none.
  return collection ? collection->collectionType : std::nullopt;
}

ResourcePtr CollectionSet::GetResource() const { return ResourceManager::GetResource(resourceId); }

// A dice set with the asset id "7" gives "dice_cover_7", and a typed set of another kind gets the
// cup's prefix. Without a type the fixed word is returned, so callers get a key that is never
// empty.
QString CollectionSet::RemoteAssetKey() const {
  const auto type = GetCollectionType();
  if (!type) return "not_valid";
  return (type == CollectionType::dice ? "dice_cover_" : "cup_cover_") + assetId;
}

std::weak_ordering CollectionSet::CompareTo(const CollectionSet& other) const {
  const auto place = [](const CollectionSet& set) {
    // Tuples compare from the left, so the group decides first: a special set (1, 0, 0) precedes a
    // set of unlock level 5 and id 31, (2, 5, 31). Two default sets compare as equal even when
    // their ids differ, and so do two special ones.
    if (set.IsDefault()) return std::tuple(0, 0, 0);
    if (set.IsSpecial()) return std::tuple(1, 0, 0);
    return std::tuple(2, set.unlockLevelId, set.id);
  };
  return place(*this) <=> place(other);
}
