/*
 * Declares the level dialog, whose reward is revealed by its animator and hidden again when the
 * reply confirms the collection.
 */
#pragma once

#include "app/dialogs/DialogManager.h"
#include "app/levels/Level.h"
#include "app/resources/ResourceItem.h"
#include "platform/ui/Burst.h"

// Celebrates one level and collects its reward.
class LevelUpDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(LevelUpDialog)

 public:
  REF(Label, levelText)
  REF(ResourceItem, resourceItem)
  REF(Button, collectButton)
  REF(Animator, animator)
  REF(Burst, particle)

  static void Show(const LevelPtr& level, DialogShowOption option);

 private:
  void OnCreated() override;
  void OnShow() override;
  void OnClose() override;

  void PrivateShow(const LevelPtr& reached);
  void PlayParticle() { particle->Play(); }
  void ShowResource() { resourceItem->setVisible(true); }
  void CollectClicked();
  void CollectLevelRewardReceive();

  LevelPtr level;
  // Holds both reply subscriptions of one request, so that whichever reply comes first can drop
  // the other.
  Owner awaitingReply;
};
