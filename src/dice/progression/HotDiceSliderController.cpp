#include "dice/progression/HotDiceSliderController.h"

void HotDiceSliderController::Initialize(const UserHotDiceProgressionData& data) {
  const UserHotDiceProgression& progression = Require(data.Value(), "the hot-dice progression");
  sliderText->text = QString("%1/%2").arg(progression.goal).arg(progression.current);
  slider->SetValue(static_cast<double>(progression.current) / std::max(progression.goal, 1));
  hotDiceAnimationController->ChangeSliderValue(slider, sliderText, progression.goal, progression.current);
}
