#pragma once

#include "app/player/Avatar.h"
#include "app/player/LeaderboardUser.h"
#include "platform/ui/Label.h"
#include "tournament/ingame/FollowerInGameLeaderboard.h"

// One player's row; it is its own follower.
class InGameLeaderboardItem : public FollowerInGameLeaderboard {
  Q_OBJECT
  TEMPLATED(InGameLeaderboardItem)

 public:
  REF(Avatar, avatar)
  REF(Label, positionText)
  REF(Label, scoreText)
  REF(QQuickItem, bgImage)
  REF(QQuickItem, bgImageGreen)

  void Init(const LeaderboardUser& row);
  // Marks the row as the player's own.
  void SetLocalClan();
  void SetTarget(QQuickItem* followed, bool adjustSize);
  void AdjustSize(const QQuickItem* followed);

  LeaderboardUser user;
};
