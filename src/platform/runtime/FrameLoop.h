#pragma once

#include <QTimer>

#include "platform/runtime/Event.h"

// Runs the frames: by a timer while an instance lives, or one by one through Step.
class FrameLoop {
 public:
  static constexpr double frameSeconds = 1.0 / 60;
  static constexpr double fixedSeconds = 1.0 / 50;

  // The phases of a frame, in order.
  static inline Event<> Starting;
  static inline Event<> FixedStep;
  static inline Event<> Frame;
  static inline Event<> Animating;
  static inline Event<> LateFrame;
  static inline Event<> Ending;

  FrameLoop();

  static void Step(double elapsedSeconds = frameSeconds);
  // Steps frame after frame for that long.
  static void Run(double seconds);

 private:
  QTimer timer;
  double lastFrame;
};
