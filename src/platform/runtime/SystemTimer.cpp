/*
 * Drives one repeating tick either from its own thread or, under the stepped clock, from the start
 * of each frame, with both paths sharing the due time that TickWhileDue moves on.
 */
#include "platform/runtime/SystemTimer.h"

#include <condition_variable>
#include <mutex>

#include "platform/runtime/FrameLoop.h"

void SystemTimer::Start() {
  // A restart ends the old driver first, so two never share `due`.
  Stop();
  due = Clock::Monotonic() + interval;
  if (Clock::IsStepped()) {
    FrameLoop::Starting.Subscribe(&steppedRun, [this] {
      if (!TickWhileDue()) Stop();
    });
  } else {
    thread = std::jthread([this](const std::stop_token& stop) { RunThread(stop); });
  }
}

void SystemTimer::Stop() {
  steppedRun.DropAll();
  // Replacing the jthread requests a stop and joins the old thread.
  thread = {};
}

void SystemTimer::RunThread(const std::stop_token& stop) {
  std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_lock lock(mutex);
  do {
    wake.wait_for(lock, stop, std::chrono::duration<double>(due - Clock::Monotonic()), [] { return false; });
  } while (!stop.stop_requested() && TickWhileDue());
}

bool SystemTimer::TickWhileDue() {
  // Sixty frames of 1/60 s must count as a whole second.
  constexpr double rounding = 1e-7;
  // Late ticks are caught up: with an interval of 1 and `due` at 1, waking at 3.5 ticks three
  // times and leaves `due` at 4.
  for (; due <= Clock::Monotonic() + rounding; due += interval) {
    if (!tick()) return false;
  }
  return true;
}
