#include "foundation/time/TickTimer.h"

#include "foundation/time/TickTimerManager.h"

void TickTimer::StartTimer(int startSeconds) {
  seconds = std::max(startSeconds, 0);
  // Dropping, unlike unsubscribing, also takes it out of a tick that is being raised.
  listening.DropAll();
  TickTimerManager::SecondChange.Subscribe(&listening, Bind([this](qint64) { Step(); }));
  Step();
}

void TickTimer::Step() {
  if (--seconds > 0) return SecondChange.Raise(int{seconds});
  // First, because a Finish handler may start the timer again.
  listening.DropAll();
  Finish.Raise();
}
