#pragma once

#include "platform/runtime/Animator.h"
#include "platform/ui/Label.h"
#include "tournament/model/Tournament.h"

// Tells how long it is until a tournament starts or ends.
class TournamentClock : public Component {
  Q_OBJECT
  TEMPLATED(TournamentClock)

 public:
  REF(Label, timeText)
  // Its "state" is the tournament's.
  REF(Animator, clockAnimator)

  // The caption and clock of each state, which the leaderboard and the banners share; the prize buttons are
  // the dialog's own.
  void Show(const Tournament& tournament, const QString& finishedText);
};
