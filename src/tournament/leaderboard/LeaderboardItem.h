/*
 * Defines a leaderboard row and the looks it can take by rank. A row is filled from a player's
 * result or as a placeholder, and both ways pass through the same private steps.
 */
#pragma once

#include "app/player/Avatar.h"
#include "app/player/LeaderboardUser.h"
#include "app/resources/ResourceItem.h"
#include "platform/ui/Plate.h"
#include "tournament/leaderboard/Follower.h"

// How the row of one rank looks.
class RankSprites : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The one rank this look is for; the default look is used without checking it.
  VALUE(int, rank, 0)
  VALUE(QColor, background, {})
  // Built-in pictures; empty for none.
  VALUE(QString, positionSprite, {})
  VALUE(QString, ribbonSprite, {})
};

// One row of a tournament's leaderboard.
class LeaderboardItem : public Follower {
  Q_OBJECT
  TEMPLATED(LeaderboardItem)

 public:
  REF(Avatar, avatar)
  REF(Label, positionText)
  REF(Label, scoreText)
  REF(Plate, bgImage)
  REF(Picture, positionImage)
  REF(Picture, ribbonImage)
  REFS(ResourceItem, resourceItems)
  REF(RankSprites, defaultRankSprites)
  REFS(RankSprites, itemSpriteMaps)
  VALUE(QColor, playerBackground, {})
  STATE(bool, localPlayer, false)

  void Init(const LeaderboardUser& row, const ResourceListPtr& prize);
  void InitializeDummy(int position, const ResourceListPtr& prize);
  // Call after Init, which sets the background by rank again.
  void SetLocalPlayer();

  // None for a placeholder row.
  std::optional<LeaderboardUser> userBoard;

 private:
  void SetImagesBasedOnRankSprites(int rank);
  void SetRewards(const ResourceListPtr& prize);
  // Falls back to defaultRankSprites, which must therefore be set.
  const RankSprites& GetRankSprites(int rank) const;
};
