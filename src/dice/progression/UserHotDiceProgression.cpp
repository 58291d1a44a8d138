/*
 * Builds an immutable progression from the server's fields and finds the reward that belongs to
 * it. Holders share one object, so an update replaces the pointer and never alters the figures.
 */
#include "dice/progression/UserHotDiceProgression.h"

#include "app/resources/ResourceManager.h"

UserHotDiceProgressionPtr UserHotDiceProgression::FromData(const SFSObject& data) {
  return std::make_shared<UserHotDiceProgression>(UserHotDiceProgression{.id = data.GetInt("id"),
                                                                         .userId = data.GetInt("user_id"),
                                                                         .rewardId = data.GetInt("reward_id"),
                                                                         .current = data.GetInt("current"),
                                                                         .goal = data.GetInt("goal")});
}

// Looked up by id at each call; the progression itself keeps no resources.
ResourceListPtr UserHotDiceProgression::Reward() const { return ResourceManager::GetResourceList(rewardId); }
