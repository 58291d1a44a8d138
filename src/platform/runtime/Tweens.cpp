/*
 * Runs tweens as scheduled jobs that turn elapsed time into eased progress and hand it to an
 * `apply` callback. The functions in Tweens differ in that callback and meet in Start, which ties
 * the job to its owner and schedules it. Tweens of an item are also listed in shared state, where
 * KillAll finds them. The Tweener setters write to the job after it has been scheduled, so they
 * affect only the advances that follow.
 */
#include "platform/runtime/Tweens.h"

#include <QPointer>
#include <QQuickItem>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Items.h"
#include "platform/runtime/Job.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Space.h"

struct TweenJob : Job {
  void Advance() override {
    // An item that is gone cancels the tween before `apply` can touch it, and the completion
    // callback does not run.
    if (item && !IsAlive(*item)) return Cancel();
    const double time = Elapsed() - delay;
    if (time < 0) return;
    // This also keeps a length of 0 from dividing: any time from 0 on is then over, and progress
    // goes straight to 1.
    const bool over = time >= seconds;
    if (apply) apply(over ? 1 : ease.valueForProgress(time / seconds));
    // `apply` may itself have cancelled this tween, which then must not complete.
    if (!over || !IsPending()) return;
    // The callback may kill the item's tweens; this one has completed all the same.
    const Owner::Life life = owner->GetLife();
    Finish();
    // Finish runs the coroutines that wait, and they may end the owner; the callback is then
    // dropped. Taking it out of the job frees its captures after the call.
    if (onComplete && !life.expired()) std::exchange(onComplete, nullptr)();
  }

  // Empty means a tween without an item, while a null pointer inside means that the item has been
  // deleted.
  std::optional<QPointer<QQuickItem>> item;
  std::function<void(double progress)> apply;
  std::function<void()> onComplete;
  QEasingCurve ease{QEasingCurve::OutQuad};
  double seconds = 0;
  double delay = 0;
};

namespace {

struct ItemTweens {
  std::vector<std::weak_ptr<TweenJob>> jobs;
};

Tweener Start(const Owner* owner, const std::optional<QPointer<QQuickItem>>& item, double seconds,
              std::function<void(double)> apply) {
  const auto job = std::make_shared<TweenJob>();
  job->item = item;
  job->seconds = seconds;
  job->apply = std::move(apply);
  owner->Adopt(job);
  Job::Schedule(job);
  if (item) {
    auto& jobs = Shared<ItemTweens>().jobs;
    // Entries do not keep jobs alive, so the ones left behind are swept whenever another is added.
    std::erase_if(jobs, [](const auto& entry) { return entry.expired(); });
    jobs.push_back(job);
  }
  return Tweener(job);
}

template <class T, class Get, class Set>
Tweener Animate(const Owner* owner, QQuickItem* item, T to, double seconds, Get get, Set set) {
  return Start(owner, item, seconds, [=, from = std::optional<T>()](double progress) mutable {
    // Read at the first call, which comes after the delay. From 10 to 20, a progress of 0.25 then
    // sets 10 * 0.75 + 20 * 0.25 = 12.5.
    if (!from) from = std::invoke(get, item);
    std::invoke(set, item, *from * (1 - progress) + to * progress);
  });
}

}  // namespace

Tweener::Tweener(const std::shared_ptr<TweenJob>& job) : Task(job) {}

Tweener Tweener::Ease(const QEasingCurve& curve) const {
  GetJob().ease = curve;
  return *this;
}

Tweener Tweener::Delay(double seconds) const {
  GetJob().delay = seconds;
  return *this;
}

Tweener Tweener::Unscaled() const {
  GetJob().unscaled = true;
  return *this;
}

Tweener Tweener::OnComplete(std::function<void()> callback) const {
  GetJob().onComplete = std::move(callback);
  return *this;
}

// The cast holds because a Tweener gets its work only from a TweenJob.
TweenJob& Tweener::GetJob() const { return static_cast<TweenJob&>(Require(work, "the tween")); }

Tweener Tweens::Value(const Owner* owner, double from, double to, double seconds,
                      std::function<void(double)> apply) {
  return Start(owner, std::nullopt, seconds, [=, apply = std::move(apply)](double progress) {
    apply(from * (1 - progress) + to * progress);
  });
}

Tweener Tweens::Move(const Owner* owner, QQuickItem* item, QPointF to, double seconds) {
  return Animate(owner, item, to, seconds, &QQuickItem::position, &QQuickItem::setPosition);
}

Tweener Tweens::MoveX(const Owner* owner, QQuickItem* item, double to, double seconds) {
  return Animate(owner, item, to, seconds, &QQuickItem::x, &QQuickItem::setX);
}

Tweener Tweens::MoveY(const Owner* owner, QQuickItem* item, double to, double seconds) {
  return Animate(owner, item, to, seconds, &QQuickItem::y, &QQuickItem::setY);
}

Tweener Tweens::MoveCenter(const Owner* owner, QQuickItem* item, QPointF to, double seconds) {
  return Animate(owner, item, to, seconds, &Space::Center, &Space::SetCenter);
}

Tweener Tweens::MoveBy(const Owner* owner, QQuickItem* item, QPointF offset, double seconds) {
  return Start(owner, item, seconds, [=, done = 0.0](double progress) mutable {
    // `done` is the progress already applied, so each step adds just the difference. For an offset
    // of 100, progress 0.25 and then 0.75 adds 25 and then 50, whatever else moved the item
    // between.
    item->setPosition(item->position() + offset * (progress - std::exchange(done, progress)));
  });
}

Tweener Tweens::Scale(const Owner* owner, QQuickItem* item, double to, double seconds) {
  return Animate(owner, item, to, seconds, &QQuickItem::scale, &QQuickItem::setScale);
}

Tweener Tweens::Fade(const Owner* owner, QQuickItem* item, double to, double seconds) {
  return Animate(owner, item, to, seconds, &QQuickItem::opacity, &QQuickItem::setOpacity);
}

Tweener Tweens::DelayedCall(const Owner* owner, double seconds, std::function<void()> call) {
  return Start(owner, std::nullopt, seconds, nullptr).OnComplete(std::move(call));
}

void Tweens::KillAll(const QQuickItem* item) {
  // Loops over a copy, since cancelling frees waiting coroutines, and what their destructors do
  // may change the list.
  for (const auto& entry : std::vector(Shared<ItemTweens>().jobs)) {
    if (const auto job = entry.lock(); job && job->item->data() == item) job->Cancel();
  }
}
