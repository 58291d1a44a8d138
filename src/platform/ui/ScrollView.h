#pragma once

#include "platform/runtime/Component.h"

// Scrolls its `content`, usually a Column or a Row that the logic fills.
class ScrollView : public Component {
  Q_OBJECT
  TEMPLATED(ScrollView)

 public:
  REF(QQuickItem, content)
  REF(QQuickItem, flickable)
  VALUE(bool, horizontal, false)
  STATE(bool, interactive, true)

  Event<> Scrolled;

  // 1 at the top, 0 at the bottom.
  double VerticalPosition() const;
  void SetVerticalPosition(double position);
  // 0 at the left, 1 at the right.
  double HorizontalPosition() const;
  void SetHorizontalPosition(double position);

  // The point of the content that is at the view's top left corner.
  QPointF Offset() const;
  void SetOffset(QPointF offset);
  // The largest offset that leaves no gap.
  QPointF Range() const;
  void StopMovement();

  Q_INVOKABLE void noteScroll() { Scrolled.RaiseGuarded(); }
};
