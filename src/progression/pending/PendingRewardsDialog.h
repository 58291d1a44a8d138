#pragma once

#include "app/dialogs/DialogManager.h"
#include "progression/pending/PendingRewardItem.h"

// Lists the rewards that wait to be claimed, and closes with the last of them.
class PendingRewardsDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(PendingRewardsDialog)

 public:
  REF(QQuickItem, layoutGroup)

  void Initialize(const std::vector<UserPendingReward>& pendingRewards);

 private:
  Task RemovePendingReward(int id);

  QHash<int, Ref<PendingRewardItem>> rewardIds;
};
