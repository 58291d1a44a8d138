#pragma once

#include "app/link/RequestHandler.h"

// Claims pending rewards. A reply does not say which one it is for, so only one claim is under way at a time.
class PendingRewardsHandler : public RequestHandler {
 public:
  struct Commands {
    static constexpr auto ConsumePendingReward = "ConsumePendingReward";
  };

  QString Name() const override { return "PendingRewards"; }
  void Initialize() override;

  void ConsumePendingReward(int id);
  bool IsClaiming() const { return claimedId.has_value(); }

  // With the reward's id. The registry has forgotten it by then.
  Event<int> OnPendingRewardConsumed;
  Event<> ClaimingChanged;

 private:
  void ConsumedPendingReward(const SFSObject& response);

  std::optional<int> claimedId;
};
