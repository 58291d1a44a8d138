/*
 * Loads pending rewards from a user payload and checks their order, their types and the asset keys
 * they ask for.
 */
#include "SmallCatalogue.h"
#include "app/content/RemoteAssetManager.h"
#include "progression/pending/PendingReward.h"

using testing::ElementsAre;

TEST(PendingRewardTest, KeepsTheServersOrderAndNeedsTheTypes) {
  SmallCatalogue::Load();
  const SFSObject userData =
      Sfs(R"({"pending_rewards": [{"id": 9, "type_id": 1, "rewards": [{"resource_id": 60}]},
    {"id": 5, "type_id": 2}, {"id": 7, "type_id": 99, "rewards": [{"resource_id": 1}]}]})");
  PendingRewardsManager::Initialize(
      Sfs(R"({"pending_reward_types": [{"id": 1, "name": "TournamentReward"}, {"id": 2, "name": "Support"}]})"),
      userData);
  // Leaves 9 and 7, in the order sent rather than sorted by id. Type 99 is not among the types, so
  // reward 7 counts as General.
  PendingRewardsManager::RemovePendingReward(5);

  std::vector<InfoType> types;
  for (const auto& pending : PendingRewardsManager::PendingRewards()) types.push_back(pending.GetInfoType());
  EXPECT_THAT(types, ElementsAre(InfoType::TournamentReward, InfoType::General));
  EXPECT_THAT(RemoteAssetManager::Keys(), ElementsAre("samovar"));

  // Without types the same user data leaves nothing pending, not even what was loaded before.
  PendingRewardsManager::Initialize({}, userData);
  EXPECT_FALSE(PendingRewardsManager::HasPendingRewards());
}
