/*
 * Runs one countdown at a time, moving the bar each frame and raising TimeUp when it ends.
 */
#include "realtime/match/GamePlayTimerManager.h"

#include "app/sound/SoundManager.h"
#include "foundation/time/TimeManager.h"
#include "platform/runtime/Clock.h"

void GamePlayTimerManager::StartTimer(double timeLeft, bool playerTurn) {
  StopTimer();
  countdown = {timeLeft, playerTurn, Clock::FrameCount()};
  // Sets the bar at once, without waiting for a frame.
  Step(0);
}

void GamePlayTimerManager::StopTimer() {
  if (!countdown) return;
  SoundManager::StopClipLoop(timeWarningclip);
  CurrentPlayer().SetTimeValue(0);
  countdown.reset();
}

void GamePlayTimerManager::OnFrame() {
  // The first frame's time, a whole pause perhaps, had passed before the time left was worked out.
  if (countdown && countdown->firstFrame != Clock::FrameCount()) Step(TimeManager::DeltaTime());
}

void GamePlayTimerManager::Step(double seconds) {
  if (countdown->left <= 0) {
    if (countdown->playerTurn) SoundManager::PlaySingleClip("LostTime");
    // Stopped before the event, so a listener can start the next countdown from it.
    StopTimer();
    return TimeUp.Raise();
  }
  const double left = countdown->left -= seconds;
  // With a maximum of 20 and 15 seconds left the bar stands at 0.75, and the warning starts below
  // 6. The lower bound of 1 avoids a division by zero.
  CurrentPlayer().SetTimeValue(std::clamp(left / std::max(maxSeconds, 1), 0.0, 1.0));
  if (countdown->playerTurn && left > 0 && left < WarningTime() && !std::exchange(countdown->warned, true))
    SoundManager::PlayClipLoop(timeWarningclip);
}
