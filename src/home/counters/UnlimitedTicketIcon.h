/*
 * Ties a picture, label, timer and button to the resource-change callbacks, so that an animated
 * change of the ticket and its ordinary ticking write to the same label.
 */
#pragma once

#include "app/counters/ResourceChangeBase.h"
#include "foundation/time/TickTimer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

// Counts the unlimited ticket down, and is hidden while there is none.
class UnlimitedTicketIcon : public ResourceChangeBase {
  Q_OBJECT
  TEMPLATED(UnlimitedTicketIcon)

 public:
  REF(Picture, icon)
  REF(Label, timerText)
  REF(TickTimer, timer)
  REF(Button, button)

  void Begin(const UserResource& start) override;
  // Progress and end share one path, so each step of the animation restarts the timer.
  void Progress(const UserResource& current, const UserResource&) override { Update(current); }
  void End(const UserResource& total) override { Update(total); }

 private:
  void OnStarted() override;
  void OnClick();
  void Update(const UserResource& resource);
  void ShowTime(int seconds);
};
