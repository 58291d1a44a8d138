#pragma once

#include "platform/runtime/Component.h"

// Takes the pointer's gestures over its area; with nothing subscribed it is an input blocker.
// Places are on the canvas.
class PointerArea : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Held down, with the pointer still over it.
  STATE(bool, down, false)
  // Takes a sideways drag away from the buttons inside it.
  VALUE(bool, stealsHorizontalDrags, false)

  explicit PointerArea(QQuickItem* parent = nullptr);

  Event<QPointF> Pressed;
  Event<QPointF> Released;
  Event<QPointF> DragBegan;
  // With the movement since the last raise.
  Event<QPointF> Dragged;
  Event<QPointF> DragEnded;
  Event<> Tapped;

  // A gesture by code.
  void Press(QPointF place);
  void MoveTo(QPointF place);
  void Release(QPointF place);

  // All that take the pointer at that place, topmost first.
  static QList<QQuickItem*> Hits(QPointF place);
  // Whether a press there goes to the item or to one of its own, lifted or not, and not to what lies over it.
  static bool Lands(QPointF place, const QQuickItem* item);

 protected:
  void componentComplete() override;

 private:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
  void EndGesture(bool tapped);

  std::optional<QPointF> lastPlace;
  bool dragging = false;
};
