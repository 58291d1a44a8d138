#pragma once

#include "Driver.h"
#include "app/dialogs/DialogManager.h"

// Taps the chest on screen open and waits until the player may go on.
inline void OpenChest(Driver& driver) {
  driver.Tap("ChestDialog/openChest");
  driver.Wait("ChestDialog/continue");
}

// Taps through the chests, cards and level-ups that the menu has queued, up to any other dialog.
inline void CollectMenuRewards(Driver& driver) {
  const DialogManager& dialogs = DialogManager::Instance();
  for (;; driver.Run(0.5)) {
    if (dialogs.GetOpenedDialog("ChestDialog")) {
      OpenChest(driver);
      driver.Tap("ChestDialog/continue");
    } else if (dialogs.GetOpenedDialog("CardRewardDialog")) {
      driver.Tap("CardRewardDialog/continue");
    } else if (dialogs.GetOpenedDialog("LevelUpDialog")) {
      driver.Tap("LevelUpDialog/collect");
    } else {
      return;
    }
  }
}
