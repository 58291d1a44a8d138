/*
 * Converts between the flickable's pixel offset, read afresh at each call, and a position from 0
 * to 1. The position setters go through SetOffset.
 */
#include "platform/ui/ScrollView.h"

double ScrollView::VerticalPosition() const { return Range().y() > 0 ? 1 - Offset().y() / Range().y() : 1; }

// With content 1000 high in a view of 400 the range is 600, so position 0.75 gives offset 150.
void ScrollView::SetVerticalPosition(double position) {
  SetOffset({Offset().x(), (1 - position) * Range().y()});
}

double ScrollView::HorizontalPosition() const { return Range().x() > 0 ? Offset().x() / Range().x() : 0; }

void ScrollView::SetHorizontalPosition(double position) { SetOffset({position * Range().x(), Offset().y()}); }

QPointF ScrollView::Offset() const {
  return {flickable->property("contentX").toDouble(), flickable->property("contentY").toDouble()};
}

// Writes only the axis that `horizontal` picks; the other coordinate is ignored.
void ScrollView::SetOffset(QPointF offset) {
  flickable->setProperty(horizontal ? "contentX" : "contentY", horizontal ? offset.x() : offset.y());
}

QPointF ScrollView::Range() const {
  return {std::max(0.0, content->width() - width()), std::max(0.0, content->height() - height())};
}

void ScrollView::StopMovement() { QMetaObject::invokeMethod(flickable, "cancelFlick"); }
