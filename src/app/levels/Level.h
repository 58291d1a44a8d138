#pragma once

#include <QHashFunctions>

#include "app/resources/Resource.h"

// One row of the level table.
struct Level {
  void SetXpToNextLevel(int value) { xpToNextLevel = value; }
  QString ToString() const { return QString::number(id); }
  bool operator==(const Level& other) const { return id == other.id; }

  int id = 0;
  // The experience total at which this level ends.
  int xp = 0;
  // The reward for reaching it.
  ResourceListPtr resourceList;
  // The experience from its start to its end.
  int xpToNextLevel = 0;
};

using LevelPtr = std::shared_ptr<const Level>;

inline size_t qHash(const Level& level, size_t seed = 0) { return qHash(level.id, seed); }
