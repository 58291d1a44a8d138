#pragma once

#include <limits>

#include "platform/runtime/Component.h"
#include "platform/runtime/Tweens.h"

// Waits for a tap anywhere on what holds `item`: the nearest of it and its parents that takes the pointer. A
// tap that a message or dialog over it takes does not count. For `seconds` at most; tells whether one came.
Async<bool> WaitForTap(const Component& item, double seconds = std::numeric_limits<double>::infinity());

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
