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

  // The leaderboard's PreStartMode, RunningMode and FinishMode in one, which the banners share; the prize
  // buttons are the dialog's own.
  void Show(const Tournament& tournament, const QString& finishedText);
};
