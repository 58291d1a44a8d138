/*
 * Reads the pending reward types and the player's unclaimed rewards from the server's data into
 * one shared registry, which the static methods then query. Initialize replaces the registry's
 * contents; after that it shrinks through RemovePendingReward.
 */
#include "progression/pending/PendingReward.h"

#include "app/content/RemoteAssetManager.h"
#include "platform/runtime/Shared.h"

namespace {

PendingRewardsManager& Registry() { return Shared<PendingRewardsManager>(); }

}  // namespace

PendingReward PendingReward::New(const SFSObject& data) {
  PendingReward type{data.GetInt("id"), data.GetUtfString("name")};
  // The name alone picks the title style; a type with any other name stays General.
  if (type.name == "Support") type.infoType = InfoType::Support;
  if (type.name == "TournamentReward") type.infoType = InfoType::TournamentReward;
  return type;
}

UserPendingReward UserPendingReward::New(const SFSObject& data) {
  auto items =
      data.GetSFSArray("rewards").Map([](const SFSObject& item) { return ResourceListItem::New(item); });
  return {data.GetInt("id"), data.GetInt("user_id"), data.GetInt("type_id"),
          ResourceList::New(std::move(items)), data.GetSFSObject("info")};
}

InfoType UserPendingReward::GetInfoType() const { return PendingRewardsManager::GetInfoType(typeId); }

void PendingRewardsManager::Initialize(const SFSObject& commonData, const SFSObject& userData) {
  // Cleared before the check below, so rewards from an earlier call do not linger when the data
  // has no types. In that case the player's rewards are not read either.
  Registry() = {};
  const auto types = commonData.FindSFSArray("pending_reward_types");
  if (!types) return;
  Registry().pendingRewardMap.Fill(types->Map(&PendingReward::New), &PendingReward::id);
  Registry().userPendingRewardMap.Fill(userData.GetSFSArray("pending_rewards").Map(&UserPendingReward::New),
                                       &UserPendingReward::id);

  for (const UserPendingReward& pending : PendingRewards()) {
    for (const ResourceListItem& item : pending.rewards->resourceItems) {
      if (item.IsPhysical()) RemoteAssetManager::AddAsset(item.GetResource()->resourceName, "جوایز");
    }
  }
}

std::vector<UserPendingReward> PendingRewardsManager::PendingRewards() {
  return Registry().userPendingRewardMap.Values();
}

void PendingRewardsManager::RemovePendingReward(int id) {
  auto remaining = PendingRewards();
  // An unknown id erases nothing, and the same rewards are filled back in.
  std::erase_if(remaining, [id](const UserPendingReward& pending) { return pending.id == id; });
  Registry().userPendingRewardMap.Fill(remaining, &UserPendingReward::id);
}

InfoType PendingRewardsManager::GetInfoType(int typeId) {
  const auto& types = Registry().pendingRewardMap;
  // The check comes first because a reward may name a type that is not in the map.
  return types.Has(typeId) ? types.Item(typeId).infoType : InfoType::General;
}
