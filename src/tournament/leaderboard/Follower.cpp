/*
 * Eases an item toward another at a pace that does not depend on the frame rate.
 */
#include "tournament/leaderboard/Follower.h"

#include <cmath>

#include "platform/runtime/Clock.h"

void Follower::Initialize(QQuickItem* followed, double newSpeed) {
  target = followed;
  SetSpeed(newSpeed);
  RequestFrames();
}

void Follower::OnFrame() {
  if (!target) return Stop();
  const QPointF rest = TargetPosition() - position();
  if (QPointF::dotProduct(rest, rest) <= 0.0005) return;
  // With speed 0.2, one frame of 1/30 s covers 1 - 0.8² = 0.36 of the way, as much as two frames
  // of 1/60 s.
  setPosition(position() + rest * (1 - std::pow(1 - speed, Clock::FrameTime() * 60)));
}
