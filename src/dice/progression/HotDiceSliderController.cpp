/*
 * Writes a progression to the label and the bar, then hands both to the animation.
 */
#include "dice/progression/HotDiceSliderController.h"

#include "platform/ui/DisplayText.h"

void HotDiceSliderController::Initialize(const UserHotDiceProgressionData& data) {
  const UserHotDiceProgression& progression = Require(data.Value(), "the hot-dice progression");
  sliderText->text = DisplayText::Count(progression.current, progression.goal);
  // The cast keeps the fraction, 3 of 6 giving 0.5, and a goal of 0 divides by 1.
  slider->SetValue(static_cast<double>(progression.current) / std::max(progression.goal, 1));
  hotDiceAnimationController->ChangeSliderValue(slider, sliderText, progression.goal, progression.current);
}
