#pragma once

#include "app/resources/ResourceItem.h"
#include "progression/TapToSkip.h"

// Flies the rewards out of the chest into their slots.
class ChestDialogRewardsAnimator : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(QQuickItem, spawnPoint)
  // The template's name.
  VALUE(QString, resourceItemTemplate, {})
  REFS(QQuickItem, rewardPositions)
  // Lets the template centre the slots that will be filled.
  STATE(int, slotsInUse, 0)

  void SpawnResourcesFromChest(const std::vector<ResourceListItem>& items);
  void CompleteTweens() { tweens.CompleteAll(); }

  // With those that found no slot and stay unseen in the chest.
  QList<Ref<ResourceItem>> itemList;

 private:
  void SpawnResourceFromChest(const ResourceListItem& item, double delay);
  Routine SkipTweensOnCliCk(double duration);

  int currentRewardIndex = 0;
  SkippableTweens tweens;
};
