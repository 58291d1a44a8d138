/*
 * Shows one entry of the standings and keeps a copy of it, by whose rank the leaderboard sorts its
 * rows and finds their gaps.
 */
#include "tournament/ingame/InGameLeaderboardItem.h"

void InGameLeaderboardItem::Init(const LeaderboardUser& row) {
  user = row;
  avatar->Initialize(row.profile);
  positionText->text = QString::number(row.rank);
  scoreText->text = QString::number(row.score);
}

void InGameLeaderboardItem::SetLocalClan() {
  bgImageGreen->setVisible(true);
  bgImage->setVisible(false);
}

void InGameLeaderboardItem::SetTarget(QQuickItem* followed, bool adjustSize) {
  // At speed 0 the row stays where it is until it gets a speed or is placed at once.
  Initialize(followed, 0);
  if (adjustSize) AdjustSize(followed);
}

void InGameLeaderboardItem::AdjustSize(const QQuickItem* followed) {
  if (followed) setWidth(followed->width());
}
