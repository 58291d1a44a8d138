#pragma once

#include "platform/runtime/Tweens.h"

namespace CarouselTweenShortcuts {

// A move by that much, with y pointing up, that adds up with drags and with other such moves.
// With `snapping` the way is rounded to whole units.
Tweener BlendableAnchoredPosition(const Owner* owner, QQuickItem* item, double byX, double byY,
                                  double seconds, bool snapping = false);

}  // namespace CarouselTweenShortcuts
