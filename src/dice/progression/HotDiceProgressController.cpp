/*
 * Asks for the progression when a game starts and then follows two events. Hot dice on the board
 * redraw the bar and the reward from the shared progression, while a change of that progression
 * feeds the analytics.
 */
#include "dice/progression/HotDiceProgressController.h"

#include "app/analytics/AnalyticManager.h"
#include "dice/BaseGamePlayManager.h"
#include "dice/progression/HotDiceProgressionHandler.h"

void HotDiceProgressController::Initialize(BaseGamePlayManager* gameplayManager) {
  Shared<HotDiceProgressionHandler>().GetUserHotDiceProgress();
  gameplayManager->diceBoardController->OnHotDice.Resubscribe(this, &HotDiceProgressController::OnHotDiced);
  Shared<UserHotDiceProgressionData>().OnValueChanged.Resubscribe(
      this, &HotDiceProgressController::SendAnalyticsDesignEvents);
}

void HotDiceProgressController::OnHotDiced() {
  const auto& data = Shared<UserHotDiceProgressionData>();
  if (!data.Value()) return;
  hotDiceSliderController->Initialize(data);
  resourceItem->Initialize(data.Value()->Reward(), false);
}

void HotDiceProgressController::SendAnalyticsDesignEvents(const UserHotDiceProgressionPtr& progression) {
  // None after another player's login.
  if (!progression) return;
  const int current = progression->current;
  const int goal = progression->goal;
  // Half is rounded up: a goal of 6 reports at 3, and a goal of 5 also at 3.
  if (2 * current == goal || 2 * current == goal + 1) {
    AnalyticManager::DesignEvent({"HotDiceProgression", "Half"});
  } else if (goal == progressionOldValue + 1) {
    AnalyticManager::DesignEvent({"HotDiceProgression", "Complete"});
  }
  // Stored last, because the test for completion looks at the value before this one: 5 for a goal
  // of 6.
  progressionOldValue = current;
}

void HotDiceProgressController::ClaimRewards() { Shared<HotDiceProgressionHandler>().ClaimRewards(); }
