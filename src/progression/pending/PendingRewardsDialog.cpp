#include "progression/pending/PendingRewardsDialog.h"

#include "platform/runtime/Templates.h"
#include "platform/runtime/Wait.h"

void PendingRewardsDialog::Initialize(const std::vector<UserPendingReward>& pendingRewards) {
  for (const UserPendingReward& reward : pendingRewards) {
    auto* row = Instantiate<PendingRewardItem>(layoutGroup);
    rewardIds[reward.id] = row;
    row->Initialize(reward, [this](int id) { RemovePendingReward(id); });
  }
  if (rewardIds.isEmpty()) Close();
}

Task PendingRewardsDialog::RemovePendingReward(int id) {
  Destroy(rewardIds.take(id));
  // The reward dialog's close is about to run a queued show. A second close now would run another over it.
  co_await NextFrame();
  if (rewardIds.isEmpty()) Close();
}
