#pragma once

#include "app/dialogs/DialogManager.h"
#include "progression/chests/ChestDialogAnimation.h"
#include "progression/chests/ChestDialogRewardsAnimator.h"
#include "progression/chests/ChestObjectMap.h"

// Opens one of the player's chests at a tap, and passes any unknown cards in it on to be turned over.
class ChestDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(ChestDialog)

 public:
  REF(ChestDialogAnimation, chestDialogAnimation)
  REF(ChestDialogRewardsAnimator, chestDialogRewardsAnimator)
  REFS(ChestObjectMap, chestObjectMaps)
  STATE(bool, refused, false)

  static void Show(ResourceType chest, DialogShowOption option);

 private:
  void OnStarted() override;

  void Initialize(ResourceType chest);
  ChestObjectMap& GetChestObject(ResourceType chest) const;
  Routine WaitToOpenChestRoutine();
  void OpenChest();
  void OnOpenChestReceived(int resourceId, const ResourceListPtr& rewards);
  void OnOpenRefused();
  Routine ShowRewardsSoon();
  void ShowRewards();
  void CheckForCollection();

  bool isOpenChestClicked = false;
  // The rewards, until they fly out.
  ResourceListPtr resourceLists;
  ResourceType chestType = ResourceType::bronzeChest;
};
