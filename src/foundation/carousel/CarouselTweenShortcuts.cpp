/*
 * Converts a move given with y pointing up and starts it as a relative tween.
 */
#include "foundation/carousel/CarouselTweenShortcuts.h"

#include "platform/runtime/Space.h"

Tweener CarouselTweenShortcuts::BlendableAnchoredPosition(const Owner* owner, QQuickItem* item, double byX,
                                                          double byY, double seconds, bool snapping) {
  const QPointF offset = Space::FromGame({byX, byY});
  // Rounding comes after the conversion, so the final offset is whole.
  return Tweens::MoveBy(owner, item, snapping ? QPointF(offset.toPoint()) : offset, seconds);
}
