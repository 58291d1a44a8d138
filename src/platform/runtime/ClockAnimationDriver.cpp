/*
 * Installs itself as Qt's animation driver and advances once a frame, in the Animating phase,
 * reporting the game time since its start in milliseconds.
 */
#include "platform/runtime/ClockAnimationDriver.h"

#include <cmath>

#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"

ClockAnimationDriver::ClockAnimationDriver() {
  install();
  // Running from 0 to 0 in an endless loop changes nothing but keeps one real animation active.
  keepRunning.setStartValue(0);
  keepRunning.setEndValue(0);
  keepRunning.setLoopCount(-1);
  keepRunning.start();
  FrameLoop::Animating.Subscribe(this, &QAnimationDriver::advance);
}

ClockAnimationDriver::~ClockAnimationDriver() {
  keepRunning.stop();
  uninstall();
}

qint64 ClockAnimationDriver::elapsed() const { return std::llround((Clock::Time() - startTime) * 1000); }

void ClockAnimationDriver::start() {
  // Set before the base class starts, since elapsed() counts from it.
  startTime = Clock::Time();
  QAnimationDriver::start();
}
