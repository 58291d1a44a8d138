/*
 * Builds a small, fixed game configuration and one account from JSON, and loads both into the
 * shared managers. The records refer to each other by id, so a changed id must be followed through
 * levels, lists, resources, collection sets and the account.
 */
#include "SmallCatalogue.h"

#include "app/collections/CollectionManager.h"
#include "app/levels/LevelManager.h"
#include "app/resources/ResourceManager.h"
#include "foundation/time/NetworkTime.h"

SFSObject SmallCatalogue::CommonData() {
  // A level's earn_id names a resource list, whose items name resources: level 3 earns list 4,
  // which is 2 of resource 1 and 3 of resource 4, so 2 gems and 3 coins. The sets are not in id
  // order, and 9 and 4 share an unlock level. "gem" and "Gem" differ in case alone.
  return Sfs(R"({
    "resource_array": [{"id": 1, "name": "gem"}, {"id": 2, "name": "xp"}, {"id": 3, "name": "unlimitedTicket"},
      {"id": 4, "name": "quvestoCoin"}, {"id": 50, "name": "card"}, {"id": 60, "name": "samovar"},
      {"id": 61, "name": "Gem"}],
    "resource_list_array": [
      {"id": 1, "resource_list_items": [{"resource_id": 1, "amount": -100}]},
      {"id": 2, "resource_list_items": [{"resource_id": 1, "amount": 0}]},
      {"id": 3, "resource_list_items": [{"resource_id": 4, "amount": 5}]},
      {"id": 4, "resource_list_items": [{"resource_id": 1, "amount": 2}, {"resource_id": 4, "amount": 3}]},
      {"id": 5, "resource_list_items": [{"resource_id": 60, "amount": 1}]},
      {"id": 6, "resource_list_items": []}],
    "collections": [{"id": 1, "name": "dice"}, {"id": 2, "name": "cup"}, {"id": 3, "name": "hat"}],
    "collection_sets": [
      {"id": 5, "collection_id": 1, "max_count": 4, "unlock_level_id": 5, "resource_id": 50, "asset_id": "gold"},
      {"id": 9, "collection_id": 1, "max_count": 4, "unlock_level_id": 3},
      {"id": 4, "collection_id": 1, "max_count": 4, "unlock_level_id": 3},
      {"id": 8, "collection_id": 1, "max_count": 1, "unlock_level_id": 9},
      {"id": 10, "collection_id": 1, "max_count": 0},
      {"id": 20, "collection_id": 2, "max_count": 0},
      {"id": 30, "collection_id": 3, "max_count": 0}],
    "level_array": [{"id": 1, "xp": 100, "earn_id": 2}, {"id": 2, "xp": 250, "earn_id": 3},
      {"id": 3, "xp": 500, "earn_id": 4}]})");
}

SFSObject SmallCatalogue::Account() {
  // The 100 gems are exactly what list 1 takes. The chosen set 5 belongs to collection 1.
  return Sfs(R"({"id": 7, "username": "sara", "phone": "09120000000", "settings": [],
    "profile": {"user_id": 7, "name": "سارا", "level": 1, "user_collections": [{"id": 1, "collection_set_id": 5}]},
    "user_resources": [{"user_id": 7, "resource_id": 1, "value": 100}]})");
}

void SmallCatalogue::Load() {
  const SFSObject commonData = CommonData();
  NetworkTime::UpdateTime(now);
  CollectionManager::Initialize(commonData);
  ResourceManager::Initialize(commonData);
  LevelManager::Initialize(commonData);
  // The account comes last, as its ids point into the tables loaded above.
  Shared<User>().LoadData(Account());
}
