/*
 * Plays the result bar once for each claimed progression, with its reward.
 */
#include "dice/progression/HotDiceMatchResultProgress.h"

#include "dice/progression/HotDiceProgressionHandler.h"
#include "platform/runtime/Wait.h"

void HotDiceMatchResultProgress::OnCreated() {
  Shared<HotDiceProgressionHandler>().OnUserRewardsClaimed.Subscribe(
      this, &HotDiceMatchResultProgress::ShowRewards);
}

Task HotDiceMatchResultProgress::ShowRewards(std::vector<UserHotDiceProgressionPtr> progressions) {
  for (const auto& progression : progressions) {
    // Not awaited, so passes overlap: the first ends at about 5.9 s, and the second changes the
    // reward at 6.2 s. The progression is captured by value because the callback runs after the
    // loop has moved on.
    hotDiceMatchResultAnimation->ShowProgressBar(
        [this, progression] { resourceItem->Initialize(progression->Reward(), false); });
    co_await Wait(3);
  }
}
