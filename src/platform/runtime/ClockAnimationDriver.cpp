#include "platform/runtime/ClockAnimationDriver.h"

#include <QtCore/private/qabstractanimation_p.h>
#include <QtQml/private/qabstractanimationjob_p.h>

#include <cmath>

#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"

ClockAnimationDriver::ClockAnimationDriver() {
  install();
  keepRunning.setStartValue(0);
  keepRunning.setEndValue(0);
  keepRunning.setLoopCount(-1);
  keepRunning.start();
  FrameLoop::Animating.Subscribe(this, &ClockAnimationDriver::Advance);
}

ClockAnimationDriver::~ClockAnimationDriver() {
  keepRunning.stop();
  uninstall();
}

qint64 ClockAnimationDriver::elapsed() const { return std::llround((Clock::Time() - startTime) * 1000); }

void ClockAnimationDriver::start() {
  startTime = Clock::Time();
  QAnimationDriver::start();
}

void ClockAnimationDriver::Advance() {
  // Qt starts an animation through a posted call; frames may be stepped without an event loop.
  QCoreApplication::sendPostedEvents(QAnimationTimer::instance(), QEvent::MetaCall);
  QCoreApplication::sendPostedEvents(QUnifiedTimer::instance(), QEvent::MetaCall);
  advance();
  QCoreApplication::sendPostedEvents(QQmlAnimationTimer::instance(), QEvent::MetaCall);
}
