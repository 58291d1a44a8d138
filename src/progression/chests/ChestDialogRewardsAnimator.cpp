/*
 * Puts an item for each reward at the spawn point and flies them one after another to the reward
 * positions. A tap while they are on their way completes the tweens together.
 */
#include "progression/chests/ChestDialogRewardsAnimator.h"

#include "platform/runtime/Space.h"
#include "platform/runtime/Templates.h"

namespace {

constexpr double interval = 0.15;
constexpr double flightTime = 0.4;
constexpr double growthTime = 0.2;

}  // namespace

void ChestDialogRewardsAnimator::SpawnResourcesFromChest(const std::vector<ResourceListItem>& items) {
  const int count = static_cast<int>(items.size());
  // With 7 rewards and 5 positions, 5 slots are in use and the last two items stay at the spawn
  // point.
  slotsInUse = std::min(count, static_cast<int>(rewardPositions.size()));
  // Starts are staggered by the index: the first item leaves at once, the fourth after 0.45
  // seconds.
  for (int i = 0; i < count; ++i) SpawnResourceFromChest(items[i], i * interval);
  SkipTweensOnCliCk(count * interval);
}

void ChestDialogRewardsAnimator::SpawnResourceFromChest(const ResourceListItem& item, double delay) {
  auto* shown = Instantiate<ResourceItem>(Templates::Get(resourceItemTemplate), spawnPoint);
  shown->Initialize(item);
  Space::SetCenter(shown, Space::Center(spawnPoint));
  shown->setScale(0);
  itemList.append(shown);
  // The index runs on across calls, so a slot is filled once. Items beyond the last slot keep
  // scale 0.
  if (currentRewardIndex == rewardPositions.size()) return;

  tweens.MoveCenter(shown, Space::Center(rewardPositions[currentRewardIndex++]), flightTime).Delay(delay);
  tweens.Scale(shown, 1, growthTime).Ease(QEasingCurve::InOutQuad).Delay(delay);
}

Routine ChestDialogRewardsAnimator::SkipTweensOnCliCk(double duration) {
  const bool tapped = co_await WaitForTap(*this, duration);
  if (tapped) CompleteTweens();
}
