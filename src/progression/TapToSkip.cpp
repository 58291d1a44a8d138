/*
 * Gives impatient players two ways on: a coroutine that checks once a frame whether a press has
 * landed, and a set of tweens, each stored with a function that puts its item at the end value.
 */
#include "progression/TapToSkip.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Items.h"
#include "platform/runtime/Layers.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Wait.h"
#include "platform/ui/PointerArea.h"

Async<bool> WaitForTap(const Component& item, double seconds) {
  // If neither the item nor a parent accepts the left button, the walk ends at the outermost
  // parent.
  const QQuickItem* holder = &item;
  while (!holder->acceptedMouseButtons().testFlag(Qt::LeftButton) && Layers::HomeParent(holder))
    holder = Layers::HomeParent(holder);
  // The window hears each press before any item does, also one that lands on what lies over the holder.
  const QPointer<const QQuickItem> area = holder;
  Owner listener;
  bool tapped = false;
  Input::PointerPressed.Subscribe(&listener, [&tapped, area](QPointF place) {
    if (area && PointerArea::Lands(place, area)) tapped = true;
  });
  // With the default infinite `seconds` only a tap ends the loop.
  const double end = Clock::Time() + seconds;
  while (!tapped && Clock::Time() < end) co_await NextFrame();
  co_return tapped;
}

Tweener SkippableTweens::MoveCenter(QQuickItem* item, QPointF to, double seconds) {
  running.push_back({Tweens::MoveCenter(this, item, to, seconds), [item = Ref<QQuickItem>(item), to] {
                       if (item) Space::SetCenter(item, to);
                     }});
  return running.back().tween;
}

Tweener SkippableTweens::Scale(QQuickItem* item, double to, double seconds) {
  running.push_back({Tweens::Scale(this, item, to, seconds), [item = Ref<QQuickItem>(item), to] {
                       if (item) item->setScale(to);
                     }});
  return running.back().tween;
}

void SkippableTweens::CompleteAll() {
  // The list is emptied first, so a second call has nothing to repeat.
  for (const Running& entry : std::exchange(running, {})) {
    // A tween that has ended is skipped, so an item moved since then is not pulled back.
    if (!entry.tween.IsRunning()) continue;
    entry.tween.Cancel();
    entry.jumpToEnd();
  }
}
