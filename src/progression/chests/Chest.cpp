/*
 * Reads the server's chest data into one shared map; until ChestManager::Initialize has run,
 * Chests gives an empty one.
 */
#include "progression/chests/Chest.h"

#include "foundation/utility/Statics.h"
#include "platform/runtime/Shared.h"

ChestItem ChestItem::New(const SFSObject& data) {
  // These values go by position, so they must keep the order of ChestItem's fields.
  return {data.GetUtfString("name"), data.GetInt("reward_id"), data.GetInt("chance")};
}

Chest Chest::New(const SFSObject& data) {
  return {
      .id = data.GetInt("id"),
      .name = data.GetUtfString("name"),
      .assetId = data.GetUtfString("asset_id"),
      .rewardCount = data.GetInt("reward_count"),
      .resourceId = data.GetInt("resource_id"),
      .chestItems = data.GetSFSArray("chest_items").Map(&ChestItem::New),
  };
}

void ChestManager::Initialize(const SFSObject& commonData) {
  // Replaces the whole map, so a reference to an earlier Chest must not be kept across this call.
  Shared<ChestManager>().chests =
      Statics::ToMap(commonData.GetSFSArray("chests_array").Map(&Chest::New), &Chest::id);
}

const std::map<int, Chest>& ChestManager::Chests() { return Shared<ChestManager>().chests; }
