#pragma once

#include "app/collections/Collection.h"

class User;

// The server's catalogue of skins. A lookup of what it lacks gives none.
class CollectionManager {
 public:
  // The local record of card progress that the collection page has yet to show.
  static constexpr auto previousCollectionKey = "previous_collection_state";

  static void Initialize(const SFSObject& commonData);
  // Once the resources are read: a collection whose wild card or currency is not a typed resource cannot be
  // shown, so it is no longer found by its type.
  static void SkipUnreadable();

  // Both in the server's order.
  static std::vector<CollectionPtr> Collections();
  static const std::vector<CollectionSetPtr>& CollectionSets();

  static CollectionPtr GetCollectionById(int id);
  static CollectionPtr GetCollectionByType(CollectionType type);
  static CollectionPtr GetCollectionByUnknownResourceId(int resourceId);
  static CollectionSetPtr GetCollectionSet(int setId);
  static CollectionSetPtr GetDefaultCollection(CollectionType type);
  static CollectionSetPtr TryGetCollectionSetByResource(int resourceId);

  // The sets of a type in display order; every player sees them all.
  static std::vector<CollectionSetPtr> GetCollectionList(CollectionType type);
  static std::vector<CollectionSetPtr> GetUserCollectionList(const User& user, CollectionType type);
};
