/*
 * Indexes the rows by rank and works out the player's own row and the rival's.
 */
#include "tournament/LeaderboardMap.h"

LeaderboardMap::LeaderboardMap(const std::vector<LeaderboardUser>& rows, const ProfilePtr& profile) {
  const LeaderboardUser* own = nullptr;
  for (const LeaderboardUser& row : rows) {
    // Of rows that share a rank the last one stays in the map, while own still points at the
    // player's row.
    leaderboardUserMap.insert_or_assign(row.rank, row);
    if (row.profile->userId == profile->userId) own = &row;
  }
  if (own) {
    userLeaderboardUser = *own;
    // Ties and gaps may leave the rank just above unheld.
    const auto place = leaderboardUserMap.find(own->rank);
    // With ranks 3 and 5 held and the player at 5, the rival is the row at 3.
    rivalLeaderboardUser = place == leaderboardUserMap.begin() ? *own : std::prev(place)->second;
  } else {
    userLeaderboardUser =
        LeaderboardUser::UserLeaderboardUser(profile, 0, rows.empty() ? 1 : rows.back().rank + 1);
    rivalLeaderboardUser = rows.empty() ? userLeaderboardUser : rows.back();
  }
}
