#pragma once

#include <functional>
#include <thread>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Owner.h"

// A repeating timer that goes on while no frames run. It ticks on a thread of its own; under the
// stepped clock it ticks at the start of a frame instead.
class SystemTimer {
 public:
  // Returns whether the timer goes on. It must not call Start or Stop.
  using Tick = std::function<bool()>;

  SystemTimer(Millis interval, Tick tick) : interval(ToSeconds(interval)), tick(std::move(tick)) {}

  // The first tick comes one interval from now.
  void Start();
  // No tick runs once this has returned.
  void Stop();

 private:
  void RunThread(const std::stop_token& stop);
  bool TickWhileDue();

  const double interval;
  const Tick tick;
  double due = 0;
  Owner steppedRun;
  // Last, so that it is joined before the rest goes.
  std::jthread thread;
};
