#pragma once

#include "dice/rules/Round.h"

// The player's normal game in progress, as the server keeps it.
struct UserGame {
  UserGame() = default;
  explicit UserGame(const SFSObject& data)
      : completedRounds(data.GetSFSArray("rounds").Map(&Round::Create)),
        id(data.GetInt("id")),
        normalGameId(data.GetInt("normal_game_id")),
        currentRound(Round::Create(data.GetSFSObject("current_round"))) {}

  std::vector<Round> completedRounds;
  int id = 0;
  int normalGameId = 0;
  Round currentRound;
};
