#pragma once

#include "app/player/Profile.h"

// One row of a leaderboard.
struct LeaderboardUser {
  static LeaderboardUser New(const SFSObject& data) {
    return {Profile::Create(data), data.GetInt("score"), static_cast<int>(data.GetLong("rank"))};
  }

  // A row that the server did not send.
  static LeaderboardUser UserLeaderboardUser(ProfilePtr profile, int score, int rank) {
    return {std::move(profile), score, rank};
  }

  ProfilePtr profile;
  int score = 0;
  int rank = 0;
};
