#pragma once

#include <QColor>

#include "platform/ui/Slider.h"

// The bar that shows what is left of a timed turn.
class RealtimePlayerTimer : public Component {
  Q_OBJECT
  TEMPLATED(RealtimePlayerTimer)

 public:
  REF(Slider, timeProgress)
  // Evenly spaced colours, from the empty bar's to the full one's.
  VALUE(QVariantList, progressGradient, {})
  REF(QQuickItem, timerActiveIcon)
  REF(QQuickItem, timerInactiveIcon)

  // The remaining fraction of the turn.
  void SetTimeValue(double value);

 private:
  void OnCreated() override { SetTimeValue(0); }
  QColor ColorAt(double value) const;
};
