#pragma once

#include <atomic>

#include "platform/runtime/Event.h"
#include "platform/runtime/SystemTimer.h"

// A countdown on the system timer, for records that are on no screen. Its events come on the main thread.
class CountDownTimer {
 public:
  CountDownTimer();

  // Raises OnSecondChanged at once. A countdown that runs is left alone unless `forceStop`.
  void StartCountDown(float seconds, bool forceStop = false);
  // Stops it, and drops the events that are still on their way.
  void Dispose();

  float RemainingSecond() const { return remainingSecond; }
  bool IsRunning() const { return isRunning; }

  Event<> OnSecondChanged;
  Event<> OnEnded;

 private:
  bool Tick();

  std::atomic<float> remainingSecond = 0;
  std::atomic<bool> isRunning = false;
  Owner queuedEvents;
  // Taken on the main thread, for the timer's thread to copy.
  Owner::Life life;
  // Last, so that it stops before the rest goes.
  SystemTimer timer;
};
