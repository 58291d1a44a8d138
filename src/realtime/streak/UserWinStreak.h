#pragma once

#include "app/resources/Resource.h"
#include "foundation/channels/DataAssetValue.h"
#include "platform/runtime/PlayerState.h"

// The player's wins in a row, and what reaching the goal pays. The server counts.
struct UserWinStreak {
  static UserWinStreak FromData(const SFSObject& data);

  ResourceListPtr Reward() const;

  int id = 0;
  int userId = 0;
  int rewardId = 0;
  bool resetOnLose = false;
  int currentWinCount = 0;
  int goalWinCount = 0;
};

// The latest streak and the one before it; none until the server has sent one.
struct UserWinStreakData : PlayersOwn<DataAssetValue<std::optional<UserWinStreak>>> {
  // Stores the streak of a reply, if it has one.
  void Read(const SFSObject& response);
};
