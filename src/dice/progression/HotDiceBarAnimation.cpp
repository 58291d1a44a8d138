/*
 * Animates a slider's fill together with a pulse of its glow.
 */
#include "dice/progression/HotDiceBarAnimation.h"

#include "platform/runtime/Tweens.h"

Task HotDiceBarAnimation::Fill(Slider* filled, double value, bool fromEmpty) {
  if (fromEmpty) {
    sliderBG->setOpacity(0);
    Tweens::Fade(this, sliderBG, 1, 0.3);
  }
  // Not awaited: the fill takes 0.6 s beside the glow, whose fade-out begins at 0.5 s and ends the
  // task at about 1.3 s.
  Tweens::Value(this, filled->value, value, 0.6, [filled](double now) {
    filled->SetValue(now);
  }).Ease(QEasingCurve::OutExpo);
  Tweens::Fade(this, sliderGlow, 1, 0.3);
  co_await Tweens::Fade(this, sliderGlow, 0, 0.8).Delay(0.5);
}
