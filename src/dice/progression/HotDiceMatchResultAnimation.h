#pragma once

#include "dice/progression/HotDiceBarAnimation.h"

// Slides a completed progression's bar in from the right edge, fills it and takes it away.
class HotDiceMatchResultAnimation : public HotDiceBarAnimation {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Slider, slider)
  // Rests with its right edge on its parent's at the position 0.
  REF(QQuickItem, progressBar)

  Task ShowProgressBar(std::function<void()> onSlideIn);

 private:
  Task SlideTo(double position);
};
