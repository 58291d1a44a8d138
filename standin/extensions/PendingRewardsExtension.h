#pragma once

#include "standin/core/Extension.h"

namespace standin {

// Offers each of the catalogue's "pending_gifts" at login, from its "min_level" on, until it is claimed.
class PendingRewardsExtension : public Extension {
 public:
  explicit PendingRewardsExtension(StandIn& standIn);

  void FillInitialData(Player& player, SFSObject& commonData, SFSObject& userData) override;

 private:
  bool IsWaiting(Player& player, const SFSObject& gift) const;
  void ConsumePendingReward(Request& request);
};

}  // namespace standin
