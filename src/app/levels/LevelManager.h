#pragma once

#include "app/levels/Level.h"

// The server's level table.
class LevelManager {
 public:
  static void Initialize(const SFSObject& commonData);

  static const std::vector<LevelPtr>& Levels();
  // Counted from 1; throws outside the table.
  static LevelPtr GetLevel(int levelId);
  // None after the last.
  static LevelPtr GetNextLevel(const LevelPtr& level);
  static LevelPtr GetLevelByXp(int xp);
  // The level that pays this list, if any.
  static LevelPtr LevelUpResourceChancge(int resourceListId);
};
