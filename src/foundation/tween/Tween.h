#pragma once

#include <QQuickItem>
#include <QVector3D>
#include <functional>

#include "foundation/tween/EaseFunction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Items.h"
#include "platform/runtime/Task.h"

// Moves a value from one end to the other, calling back at once and then every frame. It belongs to its
// target: it makes the target visible, rests while that is hidden, and ends with it.
//   co_await Tween::Create(label, 0, 1, setOpacity, 0.5).Ease(EaseType::SinOut).Task();
class Tween {
 public:
  // Replaces the tween that runs on the target. The result is for chaining, not for keeping.
  static Tween& Create(QQuickItem* target, double from, double to, std::function<void(double)> callback,
                       double seconds);
  // Runs beside the target's other tweens.
  static Tween& Create(QQuickItem* target, QVector3D from, QVector3D to,
                       std::function<void(QVector3D)> callback, double seconds);
  // A wait that replaces, and is replaced, like any other tween of the target.
  static ::Task Delay(QQuickItem* target, double seconds);

  // Linear unless set.
  Tween& Ease(EaseType type);
  // When the tween is replaced, fails or loses its target, whoever awaits this ends without resuming.
  ::Task Task() const { return taskCompletionSource.Future(); }

 private:
  friend class RunningTweens;

  static Tween& Start(QQuickItem* target, std::function<void(double)> action, double seconds);
  void Step();
  void Stop();

  Ref<QQuickItem> target;
  std::function<void(double progress)> action;
  EaseFunction::Curve easeFunction = EaseFunction::Get(EaseType::Linear);
  Promise<> taskCompletionSource;
  double duration = 0;
  double currentTime = 0;
  qint64 startFrame = Clock::FrameCount();
  bool isOver = false;
};
