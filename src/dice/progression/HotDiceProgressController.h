/*
 * Ties the hot-dice bar and its reward to the events of a running game.
 */
#pragma once

#include "app/resources/ResourceItem.h"
#include "dice/progression/HotDiceSliderController.h"

class BaseGamePlayManager;

// Follows the hot-dice progression through one game.
class HotDiceProgressController : public Component {
  Q_OBJECT
  TEMPLATED(HotDiceProgressController)

 public:
  REF(ResourceItem, resourceItem)
  REF(HotDiceSliderController, hotDiceSliderController)

  void Initialize(BaseGamePlayManager* gameplayManager);
  void OnHotDiced();
  void SendAnalyticsDesignEvents(const UserHotDiceProgressionPtr& progression);
  void ClaimRewards();

 private:
  // The count in the latest progression, kept for comparison with the next one; 0 before one
  // arrives.
  int progressionOldValue = 0;
};
