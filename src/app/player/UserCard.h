#pragma once

#include <QEasingCurve>

#include "app/player/Avatar.h"
#include "app/player/LeaderboardUser.h"

// A player on a start or result page, with badges that unfold.
class UserCard : public Component {
  Q_OBJECT
  TEMPLATED(UserCard)

 public:
  REF(Avatar, avatar)
  REF(Label, scoreText)
  VALUE(double, duration, 0.15)
  VALUE(QEasingCurve, ease, QEasingCurve::OutQuad)
  // How far each badge has unfolded, from 0 to 1.
  STATE(double, highScoreScale, 0)
  STATE(double, winnerScale, 0)
  STATE(double, giveUpScale, 0)

  void Init(const LeaderboardUser& leaderboardUser);
  void Init(const ProfilePtr& profile) { avatar->Initialize(profile); }

  void ShowHighScore() { Unfold(highScoreScale); }
  void ShowWinner() { Unfold(winnerScale); }
  void ShowGiveUp() { Unfold(giveUpScale); }

 private:
  void Unfold(Observed<double>& badge);
};
