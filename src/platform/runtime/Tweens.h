#pragma once

#include <QEasingCurve>
#include <QPointF>
#include <functional>

#include "platform/runtime/Task.h"

class QQuickItem;
struct TweenJob;

// A running tween or delayed call. Await it to make a sequence; Cancel kills it without completing it.
class Tweener : public Task {
 public:
  Tweener() = default;
  explicit Tweener(const std::shared_ptr<TweenJob>& job);

  // OutQuad unless set.
  Tweener Ease(const QEasingCurve& curve) const;
  Tweener Delay(double seconds) const;
  Tweener Unscaled() const;
  Tweener OnComplete(std::function<void()> callback) const;

 private:
  TweenJob& GetJob() const;
};

// Each tween ends with its owner and with its item. It starts from the value that the item has when
// the tween's delay is over. Positions are the item's own x and y.
namespace Tweens {

Tweener Value(const Owner* owner, double from, double to, double seconds, std::function<void(double)> apply);
Tweener Move(const Owner* owner, QQuickItem* item, QPointF to, double seconds);
Tweener MoveX(const Owner* owner, QQuickItem* item, double to, double seconds);
Tweener MoveY(const Owner* owner, QQuickItem* item, double to, double seconds);
// Moves the item's centre to a place on the canvas.
Tweener MoveCenter(const Owner* owner, QQuickItem* item, QPointF to, double seconds);
// Adds up with other relative moves of the same item.
Tweener MoveBy(const Owner* owner, QQuickItem* item, QPointF offset, double seconds);
Tweener Scale(const Owner* owner, QQuickItem* item, double to, double seconds);
Tweener Fade(const Owner* owner, QQuickItem* item, double to, double seconds);

// Runs in a later frame even for a delay of 0.
Tweener DelayedCall(const Owner* owner, double seconds, std::function<void()> call);

void KillAll(const QQuickItem* item);

}  // namespace Tweens
