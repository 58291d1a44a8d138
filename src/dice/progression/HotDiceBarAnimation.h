#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/Slider.h"

// What the two hot-dice bars share: the glowing fill.
class HotDiceBarAnimation : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  REF(QQuickItem, sliderGlow)
  REF(QQuickItem, sliderBG)

 protected:
  Task Fill(Slider* filled, double value, bool fromEmpty);
};
