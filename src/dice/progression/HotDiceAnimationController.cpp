/*
 * Shows the progress bar when the effect's animation reaches its moment, and hides it again.
 * ChangeSliderValue separately updates the count and the fill.
 */
#include "dice/progression/HotDiceAnimationController.h"

#include "platform/runtime/Tweens.h"
#include "platform/runtime/Wait.h"

void HotDiceAnimationController::OnCreated() {
  effectAnimator->OnMoment("ShowProgressBar", this, [this] {
    // The hiding that an earlier hot dice has scheduled must not cut this one short.
    showing.Cancel();
    Tweens::KillAll(progressBarCanvasGroup);
    showing = ShowProgressBar();
  });
}

Task HotDiceAnimationController::ChangeSliderValue(Slider* slider, Label* label, int goal, int current) {
  // The glow needs a tenth of the goal: for a goal of 20, a count of 1 hides it and 2 shows it.
  sliderGlow->setVisible(current * 10 >= goal);
  sliderGlow->setOpacity(0);
  co_await Wait(1.7);
  label->text = QString("%1 / %2").arg(goal).arg(current + 1);
  // A count of 3 with a goal of 10 fills to 0.4. The lower bound of 1 prevents division by zero.
  co_await Fill(slider, (current + 1.0) / std::max(goal, 1), current == 0);
}

Task HotDiceAnimationController::ShowProgressBar() {
  progressBarCanvasGroup->setScale(0);
  // The last hiding left the opacity at 0.
  progressBarCanvasGroup->setOpacity(1);
  co_await Tweens::Scale(this, progressBarCanvasGroup, 0.8, 0.6).Delay(0.5).Ease(QEasingCurve::OutExpo);
  // Awaited as part of showing, so cancelling `showing` also stops a pending hide.
  co_await HideProgressBar();
}

Task HotDiceAnimationController::HideProgressBar() {
  co_await Wait(1.5);
  Tweens::Fade(this, progressBarCanvasGroup, 0, 0.2);
  co_await Tweens::Scale(this, progressBarCanvasGroup, 0, 0.5).Ease(QEasingCurve::OutExpo);
}
