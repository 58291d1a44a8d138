/*
 * Keeps a cut-out around the target, measured anew on each late frame so that it follows a moving
 * item, and fades the dark.
 */
#include "normalgame/tutorial/Opening.h"

#include "platform/runtime/Tweens.h"

void Opening::SetTarget(QQuickItem* item) {
  target = item;
  OnLateFrame();
}

void Opening::OnLateFrame() {
  constexpr double margin = 14;
  // Stays empty without a target. An unscaled item of 100 by 40 gets 128 by 68.
  QRect frame;
  if (target)
    frame =
        mapRectFromItem(target, target->boundingRect()).adjusted(-margin, -margin, margin, margin).toRect();
  opening->setPosition(frame.topLeft());
  opening->setSize(frame.size());
}

void Opening::Darken(bool dark) {
  CancelPending();
  Tweens::Fade(this, canvasGroup, dark ? 1 : 0, duartion);
}
