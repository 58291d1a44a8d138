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
  const auto streak = response.FindSFSObject("user_win_streak");
  if (!streak) return;
  const UserWinStreak read = UserWinStreak::FromData(*streak);
  // The streak outlives the reload: one whose reward is unknown must fail here, where the reload is offered,
  // rather than in every menu after it.
  read.Reward();
  SetValue(read);
}
