/*
 * Holds the running tweens in one shared list and steps them from the frame loop. Create reaches
 * Start, which adds the tween and applies its first value at once; Step then adds up the time,
 * passes the eased share to the action and resolves the task at the end. A tween that ends is just
 * marked with isOver, and the list drops it after the pass.
 */
#include "foundation/tween/Tween.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"

class RunningTweens : public Owner {
 public:
  RunningTweens() { FrameLoop::Animating.Subscribe(this, &RunningTweens::Step); }

  void StopFirstOn(const QQuickItem* target) {
    for (const auto& tween : tweens) {
      // A finished tween can stay in the list until the pass ends, so the flag keeps it from being
      // taken for the running one.
      if (!tween->isOver && tween->target.get() == target) return tween->Stop();
    }
  }

  std::vector<std::unique_ptr<Tween>> tweens;

 private:
  void Step() {
    // By index: a callback may start others.
    for (size_t i = 0; i < tweens.size(); ++i) tweens[i]->Step();
    // Removal waits for the end of the pass, since a callback can stop another tween and erasing
    // there would shift the indices.
    std::erase_if(tweens, [](const auto& tween) { return tween->isOver; });
  }
};

Tween& Tween::Create(QQuickItem* target, double from, double to, std::function<void(double)> callback,
                     double seconds) {
  Shared<RunningTweens>().StopFirstOn(target);
  return Start(
      target,
      [=, callback = std::move(callback)](double progress) { callback(std::lerp(from, to, progress)); },
      seconds);
}

Tween& Tween::Create(QQuickItem* target, QVector3D from, QVector3D to,
                     std::function<void(QVector3D)> callback, double seconds) {
  const auto action = [=, callback = std::move(callback)](double progress) {
    callback(progress == 1 ? to : from + (to - from) * static_cast<float>(progress));
  };
  return Start(target, action, seconds);
}

Task Tween::Delay(QQuickItem* target, double seconds) {
  return Create(
             target, 0, 1, [](double) {}, seconds)
      .Task();
}

Tween& Tween::Ease(EaseType type) {
  easeFunction = EaseFunction::Get(type);
  return *this;
}

Tween& Tween::Start(QQuickItem* target, std::function<void(double)> action, double seconds) {
  // Each tween has its own allocation, so references to it hold when a callback makes the vector
  // grow.
  Tween& tween = *Shared<RunningTweens>().tweens.emplace_back(std::make_unique<Tween>());
  tween.target = target;
  tween.action = std::move(action);
  tween.duration = seconds;
  tween.action(0);
  tween.target->setVisible(true);
  return tween;
}

void Tween::Step() {
  // The loop also reaches tweens that a callback has just added; the frame check keeps them at
  // their start value until the next frame.
  if (isOver || startFrame == Clock::FrameCount()) return;
  if (!target) return Stop();
  // Returning before the time is added is what makes a hidden target pause its tween.
  if (!target->isVisible()) return;

  // Sixty frames of 1/60 s must count as a whole second.
  constexpr double rounding = 1e-7;
  currentTime += Clock::FrameTime();
  if (currentTime + rounding >= duration) {
    // Set before the last callback: if that starts a new tween on the same target, this one is
    // passed over and its task still resolves. The action gets 1 itself, not an eased value, so
    // the end is met exactly.
    isOver = true;
    Guarded([this] { action(1); });
    taskCompletionSource.Resolve();
  } else if (!Guarded([this] { action(easeFunction(static_cast<float>(currentTime / duration))); })) {
    Log::Error("error in tween");
    Stop();
  }
}

void Tween::Stop() {
  isOver = true;
  Task().Cancel();
}
