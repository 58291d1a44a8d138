/*
 * Keeps two animators in step while a chest arrives and opens: moments on the main timeline fire
 * the chest's own triggers, and OpenChest drives both at once. SetChest has to supply the chest's
 * animator before the first of those moments. ChestSpawned is raised as the chest goes idle,
 * ChestOpened once the opening time is over or a tap has cut it short.
 */
#include "progression/chests/ChestDialogAnimation.h"

#include "platform/runtime/Log.h"
#include "progression/TapToSkip.h"

namespace {

constexpr double openingTime = 0.8;
constexpr double buttonGrowthTime = 0.25;

}  // namespace

void ChestDialogAnimation::OnCreated() {
  continueButton->setScale(0);
  mainAnimator->OnMoment("SpawnChest", this, &ChestDialogAnimation::SpawnChest);
  mainAnimator->OnMoment("WaitToOpenChest", this, &ChestDialogAnimation::WaitToOpenChest);
  mainAnimator->OnMoment("CloseChest", this, &ChestDialogAnimation::CloseChest);
}

void ChestDialogAnimation::SpawnChest() { chestAnimator->SetTrigger("Show"); }

void ChestDialogAnimation::WaitToOpenChest() {
  mainAnimator->SetTrigger("Jump");
  chestAnimator->SetTrigger("Idle");
  ChestSpawned.Raise();
}

void ChestDialogAnimation::CloseChest() { chestAnimator->SetTrigger("Close"); }

void ChestDialogAnimation::OpenChest() {
  Log::Info("OpenChest");
  chestAnimator->SetTrigger("Open");
  mainAnimator->SetTrigger("Open");
  ShowRewardsRoutine(openingTime);
}

Routine ChestDialogAnimation::ShowRewardsRoutine(double delay) {
  // The result outlives the wait: after a tap the button appears at full size at once, otherwise
  // it grows over 0.25 seconds.
  const bool tapped = co_await WaitForTap(*this, delay);
  ChestOpened.Raise();
  ShowContinueButton(tapped);
}

void ChestDialogAnimation::ShowContinueButton(bool atOnce) {
  if (atOnce) return continueButton->setScale(1);
  Tweens::Scale(this, continueButton, 1, buttonGrowthTime).Ease(QEasingCurve::OutCubic);
}
