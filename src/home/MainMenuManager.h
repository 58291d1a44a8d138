#pragma once

#include "app/counters/ResourceChangeAnimation.h"
#include "app/dialogs/WaitPopup.h"
#include "app/levels/Level.h"
#include "platform/ui/Button.h"
#include "shop/purchases/UnfinishedPurchase.h"

// Runs the Menu scene: it queues a dialog for all that waits for the player, and answers the back key.
class MainMenuManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Chest dialogs queued at one start of the menu; the rest wait for the next.
  static constexpr int chestsAtOnce = 10;
  // Level-up dialogs queued at once; the rest wait for the next start or level-up.
  static constexpr int levelUpsAtOnce = 10;

  REF(WaitPopup, waitPopup)
  REF(ResourceChangeAnimation, resourceChangeAnimator)
  REF(Button, settingsButton)
  REF(Button, profileButton)

 private:
  void OnStarted() override;

  void QueueChests();
  void QueueUnknownCards();
  void QueuePendingRewards();
  void StartPurchase();
  void FinishPurchase();
  void UserLevelUp(const LevelPtr& current);
  void CheckRating();
  void ShowSetting();
  void ShowProfile();
  void AskToLeave();

  // The levels whose dialogs have been asked for in this scene.
  QSet<int> collectedLevels;
  UnfinishedPurchase unfinishedPurchase;
};
