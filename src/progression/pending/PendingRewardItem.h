#pragma once

#include "app/resources/ResourceListController.h"
#include "platform/ui/Button.h"
#include "progression/pending/PendingReward.h"

// One row of the pending rewards: what it is for, the goods and the button that claims them.
class PendingRewardItem : public Component {
  Q_OBJECT
  TEMPLATED(PendingRewardItem)

 public:
  REF(Label, title)
  REF(Button, claimButton)
  REF(ResourceListController, resourceListController)
  STATE(bool, isTournamentReward, false)

  // `done` gets the reward's id once the player has seen the goods.
  void Initialize(const UserPendingReward& reward, std::function<void(int)> done);

 private:
  void RefreshButton();
  void OnPendingRewardConsumed(int id);
  void SendAnalyticsEvents() const;

  UserPendingReward userPendingReward;
  std::function<void(int)> callBackAction;
  bool claimed = false;
};
