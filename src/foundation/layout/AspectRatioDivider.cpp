/*
 * Gives the picture a square whose side is the box's full height or width, and the text what is
 * left past the gap. A resize fits at once, and a late frame fits again if `dirty` is set.
 */
#include "foundation/layout/AspectRatioDivider.h"

void AspectRatioDivider::RightTextFitter() {
  // A box 100 high with a gap of 0.1 starts its text at x = 110.
  if (boxRect) Divide(boxRect->height(), {boxRect->height() * (gap + 1), 0});
}

void AspectRatioDivider::BottomTextFitter() {
  if (boxRect) Divide(boxRect->width(), {0, boxRect->width() * (gap + 1)});
}

void AspectRatioDivider::OnLateFrame() {
  if (std::exchange(dirty, false)) Fit();
}

void AspectRatioDivider::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
  Component::geometryChange(geometry, oldGeometry);
  if (geometry.size() != oldGeometry.size()) Fit();
}

void AspectRatioDivider::Fit() { textPlace == TextPlace::Right ? RightTextFitter() : BottomTextFitter(); }

void AspectRatioDivider::Divide(double side, QPointF textCorner) {
  if (!imageRect || !textRect) return;
  imageRect->setPosition({0, 0});
  imageRect->setSize({side, side});
  textRect->setPosition(textCorner);
  textRect->setSize(boxRect->size() - QSizeF(textCorner.x(), textCorner.y()));
}
