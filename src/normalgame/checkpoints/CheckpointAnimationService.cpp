/*
 * Moves a checkpoint between its looks by tweening the holder's opacity and scale and the check
 * icon's scale. Each public way in cancels pending work before it starts its own, so an older
 * animation does not fight the newer one.
 */
#include "normalgame/checkpoints/CheckpointAnimationService.h"

#include "app/sound/SoundManager.h"
#include "platform/runtime/Tweens.h"
#include "platform/runtime/Wait.h"

Task CheckpointAnimationService::AnimateToCurrent() {
  CancelPending();
  return GrowToCurrent();
}

void CheckpointAnimationService::AnimateToNext() {
  // Size and check jump to their final values; starting from the present opacity leaves only the
  // fade to be seen.
  Show(holderCanvasGroup->opacity(), 0, shrunk);
  Tweens::Fade(this, holderCanvasGroup, dimmed, 0.5);
}

Task CheckpointAnimationService::AnimateToPrevious() {
  CancelPending();
  return CheckOff();
}

Task CheckpointAnimationService::GrowToCurrent() {
  // CheckOff needs 1.0 s to land the check on the slot before (0.5 delay plus 0.5 scale), so this
  // slot starts growing 0.2 s later when both begin together.
  co_await Wait(1.2);
  checkIconObject->setScale(0);
  Tweens::Fade(this, holderCanvasGroup, 1, 0.5);
  co_await Tweens::Scale(this, holder, 1, 0.5).Ease(QEasingCurve::OutBack);
}

Task CheckpointAnimationService::CheckOff() {
  co_await Tweens::Scale(this, checkIconObject, 1, 0.5).Delay(0.5).Ease(QEasingCurve::OutExpo);
  SoundManager::PlaySingleClip("CheckPoint");
  Q_EMIT checked();
  Tweens::Fade(this, holderCanvasGroup, dimmed, 0.5);
  co_await Tweens::Scale(this, holder, shrunk, 0.5).Ease(QEasingCurve::OutExpo);
}

void CheckpointAnimationService::Show(double opacity, double checkScale, double viewScale) {
  CancelPending();
  holderCanvasGroup->setOpacity(opacity);
  checkIconObject->setScale(checkScale);
  holder->setScale(viewScale);
}
