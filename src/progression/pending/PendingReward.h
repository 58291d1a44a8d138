#pragma once

#include "app/resources/Resource.h"
#include "foundation/containers/Map.h"

// How a pending reward is titled.
enum class InfoType { Support, General, TournamentReward };

// A kind of pending reward.
struct PendingReward {
  static PendingReward New(const SFSObject& data);

  int id = 0;
  QString name;
  InfoType infoType = InfoType::General;
};

// A reward that waits for the player to claim it.
struct UserPendingReward {
  static UserPendingReward New(const SFSObject& data);

  InfoType GetInfoType() const;

  int id = 0;
  int userId = 0;
  int typeId = 0;
  ResourceListPtr rewards;
  // "rank" and "tournament_name" for a tournament's prize, else "title".
  SFSObject info;
};

// The rewards that the player has yet to claim.
class PendingRewardsManager {
 public:
  // Also queues the download of the physical prizes' pictures.
  static void Initialize(const SFSObject& commonData, const SFSObject& userData);

  static std::vector<UserPendingReward> PendingRewards();
  static bool HasPendingRewards() { return !PendingRewards().empty(); }
  static void RemovePendingReward(int id);
  // General for a type that the server did not list.
  static InfoType GetInfoType(int typeId);

 private:
  Map<int, PendingReward> pendingRewardMap;
  Map<int, UserPendingReward> userPendingRewardMap;
};
