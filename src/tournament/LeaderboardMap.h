#pragma once

#include <map>

#include "app/player/LeaderboardUser.h"

// A leaderboard by rank, with the player's own row and that of the rival to beat.
class LeaderboardMap {
 public:
  LeaderboardMap(const std::vector<LeaderboardUser>& rows, const ProfilePtr& profile);

  // Throws for a rank that no row holds.
  const LeaderboardUser& operator[](int rank) const { return leaderboardUserMap.at(rank); }

  // Made up, just below the last row, when the leaderboard lacks the player.
  LeaderboardUser userLeaderboardUser;
  // The player's own row when nobody is ahead.
  LeaderboardUser rivalLeaderboardUser;

 private:
  std::map<int, LeaderboardUser> leaderboardUserMap;
};
