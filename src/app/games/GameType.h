#pragma once

#include <QString>

enum class GameType { normal, realtime, diceGrid };

// As settings and remote content spell it.
inline QString NameOf(GameType type) {
  return type == GameType::normal ? "normal" : type == GameType::realtime ? "realtime" : "diceGrid";
}
