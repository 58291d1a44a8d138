#pragma once

#include <map>

#include "app/resources/ResourceManager.h"

// One thing that a chest may hold. The server draws; `chance` only informs.
struct ChestItem {
  static ChestItem New(const SFSObject& data);

  ResourceListPtr GetResourceList() const { return ResourceManager::GetResourceList(rewardId); }

  QString name;
  int rewardId = 0;
  int chance = 0;
};

// A kind of chest.
struct Chest {
  static Chest New(const SFSObject& data);

  ResourcePtr GetResource() const { return ResourceManager::GetResource(resourceId); }

  int id = 0;
  QString name;
  QString assetId;
  int rewardCount = 0;
  int resourceId = 0;
  std::vector<ChestItem> chestItems;
};

// The server's chests, by id.
class ChestManager {
 public:
  static void Initialize(const SFSObject& commonData);
  static const std::map<int, Chest>& Chests();

 private:
  std::map<int, Chest> chests;
};
