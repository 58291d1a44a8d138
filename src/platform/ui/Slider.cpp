/*
 * Turns presses and drags into a value. Code and pointer share SetValue, which raises ValueChanged
 * only when the value differs.
 */
#include "platform/ui/Slider.h"

#include "platform/runtime/Space.h"

Slider::Slider(QQuickItem* parent) : PointerArea(parent) {
  setAcceptedMouseButtons(Qt::NoButton);
  connect(this, &Slider::interactableChanged, this,
          [this] { setAcceptedMouseButtons(interactable ? Qt::LeftButton : Qt::NoButton); });
  Pressed.Subscribe(this, &Slider::FollowPointer);
  Dragged.Subscribe(this, [this](QPointF movement) { FollowPointer(pointer + movement); });
}

void Slider::SetValue(double next) {
  next = std::isnan(next) ? 0 : std::clamp(next, 0.0, std::max(*maxValue, 0.0));
  if (wholeNumbers) next = std::ceil(next);
  if (next == value) return;
  value = next;
  ValueChanged.Raise(next);
}

// On a bar 200 wide with maxValue 5, a press 90 from the left gives 2.25, or 3 with wholeNumbers.
void Slider::FollowPointer(QPointF place) {
  pointer = place;
  const QRectF bar = Space::Bounds(this);
  SetValue((place.x() - bar.left()) / bar.width() * maxValue);
}
