#pragma once

#include "app/resources/ResourceItem.h"
#include "dice/progression/HotDiceMatchResultAnimation.h"
#include "dice/progression/UserHotDiceProgression.h"

// Shows on a result page, one by one, the progression rewards that the end of the game has paid.
class HotDiceMatchResultProgress : public Component {
  Q_OBJECT
  TEMPLATED(HotDiceMatchResultProgress)

 public:
  REF(HotDiceMatchResultAnimation, hotDiceMatchResultAnimation)
  REF(ResourceItem, resourceItem)

 private:
  void OnCreated() override;
  Task ShowRewards(std::vector<UserHotDiceProgressionPtr> progressions);
};
