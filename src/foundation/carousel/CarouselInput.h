#pragma once

#include "platform/ui/PointerArea.h"

// The gestures on a carousel.
class CarouselInput : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(PointerArea, eventTrigger)
  VALUE(double, dragSensitivity, 0.5)

  void OnClick() { onClick.Raise(); }
  void HandleDrag(QPointF movement) { onDrag.Raise(dragSensitivity * movement.x()); }
  void HandleDragEnd() { onDragEnd.Raise(); }

  // At the press, whether a drag follows or not.
  Event<> onClick;
  // With the distance to move the row.
  Event<double> onDrag;
  Event<> onDragEnd;

 protected:
  void OnCreated() override {
    eventTrigger->Pressed.Subscribe(this, &CarouselInput::OnClick);
    eventTrigger->Dragged.Subscribe(this, &CarouselInput::HandleDrag);
    eventTrigger->DragEnded.Subscribe(this, &CarouselInput::HandleDragEnd);
  }
};
