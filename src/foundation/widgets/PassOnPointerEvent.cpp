/*
 * Forwards a whole gesture to one other pointer area, chosen at the press and kept until the
 * release.
 */
#include "foundation/widgets/PassOnPointerEvent.h"

void PassOnPointerEvent::OnCreated() {
  Pressed.Subscribe(this, &PassOnPointerEvent::OnPointerDown);
  Dragged.Subscribe(this, &PassOnPointerEvent::OnDrag);
  Released.Subscribe(this, &PassOnPointerEvent::OnPointerUp);
}

void PassOnPointerEvent::OnPointerDown(QPointF place) {
  const QList<QQuickItem*> hits = Hits(place);
  pointer = place;
  // The hit after this one is taken. Past the end of the list value gives null, as does the cast
  // for an item of another kind, and the gesture then goes nowhere.
  newTarget = qobject_cast<PointerArea*>(hits.value(hits.indexOf(this) + 1));
  if (newTarget) newTarget->Press(place);
}

void PassOnPointerEvent::OnDrag(QPointF movement) {
  // A drag reports a movement but MoveTo takes a place, so the place is summed up from the press.
  pointer += movement;
  if (newTarget) newTarget->MoveTo(pointer);
}

void PassOnPointerEvent::OnPointerUp(QPointF place) {
  if (const auto target = std::exchange(newTarget, nullptr)) target->Release(place);
}
