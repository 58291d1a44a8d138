/*
 * Counts each player's wins towards the goal of the current catalogue streak. The state holds the
 * wins so far and the number of streaks completed, and that number selects the current streak.
 */
#include "standin/extensions/realtime/WinStreakExtension.h"

namespace standin {

WinStreakExtension::WinStreakExtension(StandIn& standIn) : Extension(standIn, "WinStreak") {
  On("GetUserWinStreak", [this](Request& request) { request.reply = Fields(request.player); });
}

SFSObject WinStreakExtension::CountWin(Player& player) {
  SFSObject& state = State(player);
  const SFSObject streak = Streak(player);
  SetWins(player, state.GetInt("wins") + 1);
  // The fields are taken before the reset, so the reply to the winning game shows the goal as
  // reached, say 3 of 3, while the stored count is already back at 0.
  SFSObject fields = Fields(player);
  if (state.GetInt("wins") < streak.GetInt("goal")) return fields;

  player.Grant(streak.GetInt("reward_id"));
  SetWins(player, 0);
  // This moves the player on to the next streak, so it must follow the grant and the fields of the
  // finished one.
  state.PutInt("completed", state.GetInt("completed") + 1);
  return fields.PutNull("win_streak_completed");
}

SFSObject WinStreakExtension::CountLoss(Player& player) {
  if (Streak(player).GetBool("reset_on_lose")) SetWins(player, 0);
  return Fields(player);
}

SFSObject WinStreakExtension::Fields(Player& player) const {
  return SFSObject().PutSFSObject(
      "user_win_streak",
      Streak(player).PutInt("user_id", player.id).PutInt("current", State(player).GetInt("wins")));
}

SFSObject WinStreakExtension::Streak(Player& player) const {
  const std::vector<SFSObject> streaks = catalogue.Rows("win_streaks");
  RefuseUnless(!streaks.empty(), "the catalogue has no win streak");
  // With three streaks, a player who has completed four is on index 1, the second.
  return streaks[State(player).GetInt("completed") % streaks.size()];
}

}  // namespace standin
