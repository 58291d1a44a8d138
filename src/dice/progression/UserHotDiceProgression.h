#pragma once

#include "app/resources/Resource.h"
#include "foundation/channels/VariableDataAsset.h"
#include "platform/runtime/PlayerState.h"

struct UserHotDiceProgression;
using UserHotDiceProgressionPtr = std::shared_ptr<const UserHotDiceProgression>;

// The player's way to a number of hot dice that earns a reward. The server counts.
struct UserHotDiceProgression {
  static UserHotDiceProgressionPtr FromData(const SFSObject& data);

  ResourceListPtr Reward() const;

  int id = 0;
  int userId = 0;
  int rewardId = 0;
  int current = 0;
  int goal = 0;
};

// The latest progression; none until the first answer.
struct UserHotDiceProgressionData : PlayersOwn<VariableDataAsset<UserHotDiceProgressionPtr>> {};
