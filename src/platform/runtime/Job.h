#pragma once

#include <memory>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Work.h"

// Work that the frame loop advances, from the frame after its start: a wait or a tween.
class Job : public Work {
 public:
  // A job without an owner is dropped when nobody holds it any more.
  static void Schedule(const std::shared_ptr<Job>& job);

  virtual void Advance() = 0;

  // Counts real time, whatever the time scale or a pause does to game time.
  bool unscaled = false;
  const qint64 startFrame = Clock::FrameCount();

 protected:
  double Elapsed() const;

 private:
  const double startTime = Clock::Time();
  const double startMonotonic = Clock::Monotonic();
};
