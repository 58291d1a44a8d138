#pragma once

#include "app/collections/CollectionType.h"
#include "app/resources/Resource.h"

struct Collection;
struct CollectionSet;
using CollectionPtr = std::shared_ptr<const Collection>;
using CollectionSetPtr = std::shared_ptr<const CollectionSet>;

// All the skin cards of one kind: the dice's or the cup's.
struct Collection {
  static CollectionPtr New(const SFSObject& data);

  ResourcePtr UnknownCardResource() const;
  ResourcePtr CurrencyResource() const;
  ResourcePtr WildCardResource() const;
  ResourceListPtr RewardList() const;

  int id = 0;
  QString name;
  int unknownCardResourceId = 0;
  int currencyResourceId = 0;
  int wildCardResourceId = 0;
  int rewardId = 0;
  int maxCurrency = 0;
  int duplicateChance = 0;
  std::optional<CollectionType> collectionType;
};

// One skin, won by collecting its cards.
struct CollectionSet {
  static CollectionSetPtr New(const SFSObject& data);

  // None when the catalogue lacks it.
  CollectionPtr GetCollection() const;
  std::optional<CollectionType> GetCollectionType() const;
  ResourcePtr GetResource() const;
  // The key of its CollectionAsset.
  QString RemoteAssetKey() const;

  // Everybody owns it.
  bool IsDefault() const { return maxCount == 0; }
  // One card completes it, and it is shown only once owned.
  bool IsSpecial() const { return maxCount == 1; }
  // Default sets, special sets, then the rest by unlock level and id.
  std::weak_ordering CompareTo(const CollectionSet& other) const;

  int id = 0;
  QString name;
  int collectionId = 0;
  QString assetId;
  int maxCount = 0;
  int resourceId = 0;
  int unlockLevelId = 0;
  // What a duplicate card pays.
  int currencyValue = 0;
};
