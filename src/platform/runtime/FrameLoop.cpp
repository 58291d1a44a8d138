#include "platform/runtime/FrameLoop.h"

#include <QThread>
#include <cmath>

#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Shared.h"

namespace {

struct FixedTime {
  double owed = 0;
};

}  // namespace

FrameLoop::FrameLoop() : lastFrame(Clock::Monotonic()) {
  timer.setTimerType(Qt::PreciseTimer);
  timer.callOnTimeout([this] {
    timer.setInterval(static_cast<int>(frameSeconds * 1000));
    // A handler that waits in a loop of its own, as the keychain does, must not have frames run under it.
    if (QThread::currentThread()->loopLevel() > 1) return;
    const double previous = std::exchange(lastFrame, Clock::Monotonic());
    if (!Application::IsPaused()) Step(lastFrame - previous);
  });
  // The first frame runs as soon as the event loop does: waiting a whole frame for it only delays the launch.
  timer.start(0);
}

void FrameLoop::Step(double elapsedSeconds) {
  Clock::BeginFrame(elapsedSeconds);
  Starting.RaiseGuarded();
  double& owed = Shared<FixedTime>().owed;
  for (owed += Clock::FrameTime(); owed >= fixedSeconds; owed -= fixedSeconds) FixedStep.RaiseGuarded();
  Frame.RaiseGuarded();
  Animating.RaiseGuarded();
  // What this frame made is started before it is first drawn.
  Starting.RaiseGuarded();
  LateFrame.RaiseGuarded();
  Ending.RaiseGuarded();
}

void FrameLoop::Run(double seconds) {
  for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) Step();
}
