#pragma once

#include "platform/ui/PointerArea.h"

// Hands each gesture that begins on it to the control right underneath, if there is one.
class PassOnPointerEvent : public PointerArea {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnCreated() override;

 private:
  void OnPointerDown(QPointF place);
  void OnDrag(QPointF movement);
  void OnPointerUp(QPointF place);

  Ref<PointerArea> newTarget;
  QPointF pointer;
};
