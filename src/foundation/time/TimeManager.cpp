/*
 * Measures a pause by the server's clock and adds it to the next frame's time.
 */
#include "foundation/time/TimeManager.h"

#include "foundation/time/NetworkTime.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Shared.h"

namespace {

constexpr double shortestPause = 0.01;

}  // namespace

double TimeManager::DeltaTime() { return Shared<Ref<TimeManager>>()->deltaTime; }

void TimeManager::OnCreated() {
  Shared<Ref<TimeManager>>() = this;
  Application::PauseChanged.Subscribe(this, &TimeManager::OnPauseChanged);
  RequestFrames();
}

void TimeManager::OnStarted() { initialized = true; }

void TimeManager::OnFrame() {
  deltaTime = Clock::FrameTime();
  // Taking the pause resets it, so it counts once: a frame of 0.02 after 30 seconds away gives
  // 30.02.
  if (pausedDuration > shortestPause) deltaTime += std::exchange(pausedDuration, 0);
}

void TimeManager::OnPauseChanged(bool paused) {
  if (paused) {
    pausedTime = NetworkTime::Now();
  } else if (initialized && pausedTime) {
    // Skipped before the start, and when no pause has been recorded.
    pausedDuration = ToSeconds(NetworkTime::Now() - *pausedTime);
  }
}
