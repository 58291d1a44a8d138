/*
 * Plays one pass of the result bar: wait, slide in, fill, slide out, about 5.9 s in all.
 */
#include "dice/progression/HotDiceMatchResultAnimation.h"

#include "platform/runtime/Tweens.h"
#include "platform/runtime/Wait.h"

Task HotDiceMatchResultAnimation::ShowProgressBar(std::function<void()> onSlideIn) {
  co_await Wait(3.2);
  // Called while the bar is still away, so its content can be changed before it appears.
  onSlideIn();
  slider->SetValue(0);
  sliderGlow->setOpacity(0);
  Tweens::DelayedCall(this, 1, [this] { Fill(slider, 1, true); });
  co_await SlideTo(-52);
  co_await Wait(1.5);
  co_await SlideTo(800);
}

Task HotDiceMatchResultAnimation::SlideTo(double position) {
  // With a parent 1000 wide and a bar 300 wide, rest is 700: -52 puts the bar at 648, 800 at 1500.
  const double rest = progressBar->parentItem()->width() - progressBar->width();
  return Tweens::MoveX(this, progressBar, rest + position, 0.6).Ease(QEasingCurve::OutExpo);
}
