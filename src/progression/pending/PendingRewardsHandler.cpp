/*
 * Sends one claim at a time and matches the reply to the id it remembered.
 */
#include "progression/pending/PendingRewardsHandler.h"

#include "progression/pending/PendingReward.h"

void PendingRewardsHandler::Initialize() {
  RequestHandler::Initialize();
  claimedId.reset();
  AddReader(Commands::ConsumePendingReward, &PendingRewardsHandler::ConsumedPendingReward);
}

void PendingRewardsHandler::ConsumePendingReward(int id) {
  if (IsClaiming()) return;
  claimedId = id;
  ClaimingChanged.Raise();
  CreateCommand(Commands::ConsumePendingReward);
  sFSObject.PutInt("pending_reward_id", id);
  Send();
}

void PendingRewardsHandler::ConsumedPendingReward(const SFSObject& response) {
  // Cleared before the events, so listeners find IsClaiming false. A refusal clears it too, which
  // lets the player claim again.
  const std::optional<int> id = std::exchange(claimedId, std::nullopt);
  if (id && !IsRefused(response)) {
    PendingRewardsManager::RemovePendingReward(*id);
    OnPendingRewardConsumed.Raise(*id);
  }
  ClaimingChanged.Raise();
}
