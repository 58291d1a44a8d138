#pragma once

#include "platform/runtime/Templates.h"
#include "platform/ui/Burst.h"

// The multiplier that floats up from a round whose score has risen.
class RoundItemMultiplierEffect : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(double, moveYAmount, 110)
  VALUE(double, textEffectDuration, 0.8)
  VALUE(double, fadeDuration, 0.8)
  REF(Burst, multiplierEffect)
  REF(QQmlComponent, multiplierTextTemplate)

  void MoveUp(int multiplier);
  // The text flies under this item, so that the rounds above do not cover it.
  void SetScrollViewHolder(QQuickItem* holder) { scrollViewHolder = holder; }

 private:
  Ref<QQuickItem> scrollViewHolder;
};
