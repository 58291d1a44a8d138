/*
 * Spawns one bomb at the centre of the canvas at double size, eases it down to normal scale, and
 * only then starts its flight to this item, passing endAction on to the animator.
 */
#include "dicegrid/board/GridBoxAnimation.h"

#include "foundation/currency/CurrencyAnimator.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Tweens.h"

Task GridBoxAnimation::AnimateBombEffect(std::function<void()> endAction) {
  const CurrencyAnimationOptions animateOption{
      .currencyDuration = 0.4, .scaleTargetAfterAnimation = false, .spawnRadius = 120};
  const Ref<QQuickItem> bomb =
      CurrencyAnimator::SpawnCurrencies(this, bombTween, Space::Center(canvas), 1, canvas, animateOption)
          .front();
  bomb->setScale(2);
  co_await Tweens::Scale(this, bomb, 1, 1).Ease(QEasingCurve::OutBack);
  CurrencyAnimator::Animate(this, bomb, this, animateOption, 0.5, endAction);
}
