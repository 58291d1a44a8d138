#pragma once

#include <optional>
#include <vector>

#include "dice/rules/Dice.h"

// One round of a game, as the server keeps it.
struct Round {
  static Round Create(const SFSObject& roundObject);

  // The number of the latest roll. Throws for a round without dice.
  int RollIndex() const;
  bool IsNew() const;

  std::vector<Dice> dices;
  // None until the server has scored the round.
  std::optional<int> score;
  // The latest roll lies on the tray.
  bool rolled = false;
  int hotDice = 0;
  // How often each power-up was used.
  int resetRound = 0;
  int untumbik = 0;
  int extraDice = 0;
  // An extra die is paid for but not yet chosen.
  bool extraDicePending = false;
  int index = 0;
  int timeout = 0;
  // An untumbik has just cancelled a tumbik.
  bool justTumbiked = false;
};
