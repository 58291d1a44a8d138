/*
 * Eases an item toward its target frame by frame, at a speed that can be lowered for one glide.
 */
#include "tournament/ingame/FollowerInGameLeaderboard.h"

#include "platform/runtime/Clock.h"

void FollowerInGameLeaderboard::Initialize(QQuickItem* followed, double newSpeed) {
  target = followed;
  following = true;
  SetSpeed(newSpeed);
}

void FollowerInGameLeaderboard::SetSpeed(double newSpeed) {
  speed = newSpeed;
  maxSpeed = std::max(maxSpeed, speed);
}

void FollowerInGameLeaderboard::Immediate() { setPosition(TargetPosition()); }

void FollowerInGameLeaderboard::OnFrame() {
  if (!target) Stop();
  if (!following) return;
  const QPointF rest = TargetPosition() - position();
  if (QPointF::dotProduct(rest, rest) > 0.000005) {
    // At speed 10 a frame of 0.02 s covers a fifth of the way; at 60 the share of 1.2 is cut to 1,
    // so the item lands without overshooting.
    setPosition(position() + rest * std::clamp(speed * Clock::FrameTime(), 0.0, 1.0));
  } else {
    // On arrival the highest speed ever set returns, which ends a slower glide.
    speed = maxSpeed;
  }
}
