#pragma once

#include "platform/runtime/Animator.h"
#include "platform/ui/Button.h"

// Plays the chest's arrival and its opening, and brings in the continue button.
class ChestDialogAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Button, continueButton)
  REF(Animator, mainAnimator)

  void SetChest(Animator* animator) { chestAnimator = animator; }
  void OpenChest();
  void ShowContinueButton(bool atOnce);

  Event<> ChestSpawned;
  Event<> ChestOpened;

 private:
  void OnCreated() override;

  void SpawnChest();
  void WaitToOpenChest();
  void CloseChest();
  Routine ShowRewardsRoutine(double delay);

  Ref<Animator> chestAnimator;
};
