#pragma once

#include <limits>

#include "platform/runtime/Tweens.h"

// Waits for a tap anywhere on the screen, for `seconds` at most. Tells whether one came.
Async<bool> WaitForTap(const Owner& owner, double seconds = std::numeric_limits<double>::infinity());

// Tweens that an impatient player may send straight to their ends.
class SkippableTweens : public Owner {
 public:
  // To a place on the canvas.
  Tweener MoveCenter(QQuickItem* item, QPointF to, double seconds);
  Tweener Scale(QQuickItem* item, double to, double seconds);
  void CompleteAll();

 private:
  struct Running {
    Tweener tween;
    std::function<void()> jumpToEnd;
  };

  std::vector<Running> running;
};
