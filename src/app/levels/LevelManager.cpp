/*
 * Builds the level table from the server's rows and finds levels by id, by experience or by reward
 * list. Lookups rely on the row order: ids run 1, 2, 3 and so on, and experience totals rise. The
 * new table replaces the shared one only once it is complete and not empty.
 */
#include "app/levels/LevelManager.h"

#include <QHash>

#include "app/resources/ResourceManager.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Shared.h"

namespace {

struct LevelTable {
  std::vector<LevelPtr> levels;
  // Keyed by the list's address, so a lookup needs the very object that the catalogue gave when
  // the table was built.
  QHash<const ResourceList*, LevelPtr> resourceChangeLevelMap;
};

}  // namespace

void LevelManager::Initialize(const SFSObject& commonData) {
  LevelTable next;
  int previousXp = 0;
  for (const SFSObject& data : commonData.GetSFSArray("level_array").Objects()) {
    auto level = std::make_shared<Level>();
    level->id = data.GetInt("id");
    level->xp = data.GetInt("xp");
    level->resourceList = ResourceManager::GetResourceList(data.GetInt("earn_id"));
    // Rows hold running totals: after a level ending at 100, one ending at 250 spans 150.
    level->SetXpToNextLevel(level->xp - previousXp);
    previousXp = level->xp;
    next.resourceChangeLevelMap[level->resourceList.get()] = level;
    next.levels.push_back(std::move(level));
  }
  if (next.levels.empty()) throw Failure("the level table is empty");
  Shared<LevelTable>() = std::move(next);
}

const std::vector<LevelPtr>& LevelManager::Levels() { return Shared<LevelTable>().levels; }

LevelPtr LevelManager::GetLevel(int levelId) {
  if (levelId < 1 || levelId > std::ssize(Levels()))
    throw Failure(QString("level %1 not found").arg(levelId));
  return Levels()[levelId - 1];
}

LevelPtr LevelManager::GetNextLevel(const LevelPtr& level) {
  const int id = Require(level, "level").id;
  // The last level has no next one and gives null.
  return id < std::ssize(Levels()) ? GetLevel(id + 1) : nullptr;
}

LevelPtr LevelManager::GetLevelByXp(int xp) {
  for (const LevelPtr& level : Levels()) {
    // A level's end total already belongs to the next level: with ends at 100 and 250, 99 gives
    // the first and 100 the second.
    if (level->xp > xp) return level;
  }
  // Experience past the last end stays at the last level.
  return GetLevel(static_cast<int>(Levels().size()));
}

LevelPtr LevelManager::LevelUpResourceChancge(int resourceListId) {
  const ResourceListPtr list = ResourceManager::GetResourceList(resourceListId);
  // Null when the list is not a level's reward.
  return Shared<LevelTable>().resourceChangeLevelMap.value(list.get());
}
