#include "realtime/streak/UserWinStreak.h"

#include "app/resources/ResourceManager.h"

UserWinStreak UserWinStreak::FromData(const SFSObject& data) {
  return {.id = data.GetInt("id"),
          .userId = data.GetInt("user_id"),
          .rewardId = data.GetInt("reward_id"),
          .resetOnLose = data.GetBool("reset_on_lose"),
          .currentWinCount = data.GetInt("current"),
          .goalWinCount = data.GetInt("goal")};
}

ResourceListPtr UserWinStreak::Reward() const { return ResourceManager::GetResourceList(rewardId); }

void UserWinStreakData::Read(const SFSObject& response) {
  if (const auto streak = response.FindSFSObject("user_win_streak"))
    SetValue(UserWinStreak::FromData(*streak));
}
