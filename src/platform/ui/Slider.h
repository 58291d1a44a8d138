#pragma once

#include "platform/ui/PointerArea.h"

// A bar that fills from the left: a progress bar, or when interactable a slider.
class Slider : public PointerArea {
  Q_OBJECT
  TEMPLATED(Slider)

 public:
  STATE(double, value, 0)
  STATE(double, maxValue, 1)
  STATE(QColor, color, {})
  STATE(bool, interactable, false)
  // Rounds up, so that a tap anywhere on a step chooses it.
  VALUE(bool, wholeNumbers, false)

  explicit Slider(QQuickItem* parent = nullptr);

  Event<double> ValueChanged;

  // Clamped to the range.
  void SetValue(double next);

 private:
  void FollowPointer(QPointF place);

  QPointF pointer;
};
