#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

#include "platform/runtime/Owner.h"

// Makes QML's animations and timers follow the game clock.
class ClockAnimationDriver : public QAnimationDriver, public Owner {
 public:
  ClockAnimationDriver();
  ~ClockAnimationDriver() override;

  qint64 elapsed() const override;

 private:
  void start() override;

  // With only pauses running, Qt would leave the driver for a timer of its own.
  QVariantAnimation keepRunning;
  double startTime = 0;
};
