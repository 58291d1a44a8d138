#include "foundation/time/CountDownTimer.h"

#include "foundation/time/ExecuteOnMainThread.h"

CountDownTimer::CountDownTimer() : timer(std::chrono::seconds(1), [this] { return Tick(); }) {}

void CountDownTimer::StartCountDown(float seconds, bool forceStop) {
  if (isRunning && !forceStop) return;
  timer.Stop();
  remainingSecond = seconds;
  life = queuedEvents.GetLife();
  isRunning = true;
  timer.Start();
  // Last, because a handler may dispose of this timer.
  OnSecondChanged.Raise();
}

void CountDownTimer::Dispose() {
  timer.Stop();
  isRunning = false;
  queuedEvents.DropAll();
}

bool CountDownTimer::Tick() {
  const bool goesOn = (remainingSecond -= 1) > 0;
  // Before the event is queued, because an OnEnded handler may start the next countdown.
  isRunning = goesOn;
  ExecuteOnMainThread::AddToQueue([life = life, event = goesOn ? &OnSecondChanged : &OnEnded] {
    if (!life.expired()) event->Raise();
  });
  return goesOn;
}
