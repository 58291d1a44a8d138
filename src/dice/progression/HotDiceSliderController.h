/*
 * Joins a label, a slider and their animation into one bar that a single call fills.
 */
#pragma once

#include "dice/progression/HotDiceAnimationController.h"
#include "dice/progression/UserHotDiceProgression.h"

// Puts a progression's figures on the bar.
class HotDiceSliderController : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Label, sliderText)
  REF(Slider, slider)
  REF(HotDiceAnimationController, hotDiceAnimationController)

  void Initialize(const UserHotDiceProgressionData& data);
};
