/*
 * Keeps the catalogue of collections and sets in one shared object, indexed by id and by type, and
 * answers lookups from it. Initialize replaces the whole catalogue from server data, and
 * SkipUnreadable afterwards narrows the index by type, for which the resources must already be
 * known. Lookups by id, by type or by resource give null when nothing matches, so callers have to
 * check.
 */
#include "app/collections/CollectionManager.h"

#include "app/resources/ResourceManager.h"
#include "foundation/containers/Map.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"

namespace {

struct CollectionCatalogue {
  // Holds the sets in the order the server sent them, which the maps are not relied on to keep.
  std::vector<CollectionSetPtr> collectionSets;
  Map<int, CollectionPtr> collectionMap;
  Map<int, CollectionSetPtr> collectionSetMap;
  Map<CollectionType, CollectionPtr> collectionTypeMap;
  // The set that everybody owns, for each type that has one.
  Map<CollectionType, CollectionSetPtr> defaultCollectionTypeMap;
};

CollectionCatalogue& Catalogue() { return Shared<CollectionCatalogue>(); }

}  // namespace

void CollectionManager::Initialize(const SFSObject& commonData) {
  // Both lists are needed. If either is absent, the catalogue stays as it was.
  if (!commonData.ContainsKey("collections") || !commonData.ContainsKey("collection_sets")) return;
  const auto collections = commonData.GetSFSArray("collections").Map(&Collection::New);
  const auto sets = commonData.GetSFSArray("collection_sets").Map(&CollectionSet::New);

  CollectionCatalogue& catalogue = Catalogue();
  // Emptied before filling, so that entries of an earlier catalogue do not linger.
  catalogue = {};
  catalogue.collectionSets = sets;
  catalogue.collectionMap.Fill(collections, &Collection::id);
  catalogue.collectionSetMap.Fill(sets, &CollectionSet::id);
  for (const CollectionPtr& collection : collections) {
    // A collection without a type can still be found by id, but not by type.
    if (const auto type = collection->collectionType) catalogue.collectionTypeMap.SetItem(*type, collection);
  }
  // Has to follow the filling of collectionMap, because GetCollectionType looks the set's
  // collection up there. Done earlier, no set would have a type and no default would be recorded.
  for (const CollectionSetPtr& set : sets) {
    const auto type = set->GetCollectionType();
    if (type && set->IsDefault()) catalogue.defaultCollectionTypeMap.SetItem(*type, set);
  }
}

// Drops a collection from the index by type unless its wild card and its currency are both known,
// typed resources. The index by id and the list of sets are left alone, so its sets can still be
// listed.
void CollectionManager::SkipUnreadable() {
  const auto typed = [](int resourceId) {
    const ResourcePtr resource = ResourceManager::FindResource(resourceId);
    return resource && resource->resourceType;
  };
  // The kept entries are gathered in a second map and moved over at the end, so the one being
  // walked does not change.
  Map<CollectionType, CollectionPtr> readable;
  for (const auto& [type, collection] : Catalogue().collectionTypeMap.KeyValues()) {
    if (typed(collection->wildCardResourceId) && typed(collection->currencyResourceId)) {
      readable.SetItem(type, collection);
    } else {
      Log::Warning(QString("Collection %1 is skipped: its wild card or currency is no typed resource")
                       .arg(collection->id));
    }
  }
  Catalogue().collectionTypeMap = std::move(readable);
}

std::vector<CollectionPtr> CollectionManager::Collections() { return Catalogue().collectionMap.Values(); }

const std::vector<CollectionSetPtr>& CollectionManager::CollectionSets() {
  return Catalogue().collectionSets;
}

CollectionPtr CollectionManager::GetCollectionById(int id) {
  return Catalogue().collectionMap.ItemOr(id, nullptr);
}

CollectionPtr CollectionManager::GetCollectionByType(CollectionType type) {
  return Catalogue().collectionTypeMap.ItemOr(type, nullptr);
}

CollectionPtr CollectionManager::GetCollectionByUnknownResourceId(int resourceId) {
  // Collections() returns a new vector, so it is held in a local: the iterator and the end it is
  // compared with must belong to the same one.
  const auto collections = Collections();
  const auto found = std::ranges::find(collections, resourceId, &Collection::unknownCardResourceId);
  return found == collections.end() ? nullptr : *found;
}

CollectionSetPtr CollectionManager::GetCollectionSet(int setId) {
  return Catalogue().collectionSetMap.ItemOr(setId, nullptr);
}

CollectionSetPtr CollectionManager::GetDefaultCollection(CollectionType type) {
  return Catalogue().defaultCollectionTypeMap.ItemOr(type, nullptr);
}

CollectionSetPtr CollectionManager::TryGetCollectionSetByResource(int resourceId) {
  // CollectionSets() returns a reference to the same vector each time, so no copy is needed here.
  // The first set with this resource wins.
  const auto found = std::ranges::find(CollectionSets(), resourceId, &CollectionSet::resourceId);
  return found == CollectionSets().end() ? nullptr : *found;
}

std::vector<CollectionSetPtr> CollectionManager::GetCollectionList(CollectionType type) {
  // A copy, because the erasing and sorting below must not touch the catalogue.
  auto sets = CollectionSets();
  // A set without a type differs from both kinds and is erased as well.
  std::erase_if(sets, [type](const CollectionSetPtr& set) { return set->GetCollectionType() != type; });
  // Sets that compare as equal, such as two special ones, keep the server's order because the sort
  // is stable.
  std::ranges::stable_sort(sets, [](const auto& a, const auto& b) { return std::is_lt(a->CompareTo(*b)); });
  return sets;
}

// The user makes no difference to the result: the list is that of the type alone.
std::vector<CollectionSetPtr> CollectionManager::GetUserCollectionList(const User&, CollectionType type) {
  return GetCollectionList(type);
}
