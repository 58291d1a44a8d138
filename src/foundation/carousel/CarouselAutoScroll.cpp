/*
 * Adds up frame time while auto scroll is on and, once the delay is reached, steps the carousel
 * one banner in the current direction. A press clears both the flag and the timer, so after the
 * drag ends the full delay runs anew.
 */
#include "foundation/carousel/CarouselAutoScroll.h"

#include "platform/runtime/Clock.h"

void CarouselAutoScroll::OnEnabled() {
  carouselInput->onClick.Subscribe(this, &CarouselAutoScroll::DisableAutoScroll);
  carouselInput->onClick.Subscribe(this, &CarouselAutoScroll::ResetTimer);
  carouselInput->onDragEnd.Subscribe(this, &CarouselAutoScroll::EnableAutoScroll);
  RequestFrames();
}

void CarouselAutoScroll::OnDisabled() {
  carouselInput->onClick.Unsubscribe(this);
  carouselInput->onDragEnd.Unsubscribe(this);
}

void CarouselAutoScroll::OnFrame() {
  if (!autoScroll || !carousel->IsInitialized()) return;
  timer += Clock::FrameTime();
  if (timer < delay) return;
  ResetTimer();
  // Added to the step, this makes up for a row that was off centre.
  carousel->MoveTo(GetNextItem(), false);
}

QQuickItem* CarouselAutoScroll::GetNextItem() {
  QQuickItem* selected = carousel->Banners().at(carousel->SelectedItemIndex());
  // Turns round at either end. With infinite scroll neither test holds, so the direction stays as
  // set.
  if (!carousel->CanMoveRight()) direction = Direction::Left;
  if (!carousel->CanMoveLeft()) direction = Direction::Right;
  if (direction == Direction::Right) {
    carousel->MoveRight();
  } else {
    carousel->MoveLeft();
  }
  return selected;
}
