/*
 * Puts a player and a score on the card; Unfold animates the given badge's value to 1 over
 * duration.
 */
#include "app/player/UserCard.h"

#include "platform/runtime/Tweens.h"

void UserCard::Init(const LeaderboardUser& leaderboardUser) {
  Init(leaderboardUser.profile);
  scoreText->text = QString::number(leaderboardUser.score);
}

void UserCard::Unfold(Observed<double>& badge) {
  Tweens::Value(this, badge, 1, duration, [&badge](double value) { badge = value; }).Ease(ease);
}
