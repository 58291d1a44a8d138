#pragma once

#include "app/dialogs/WaitPopup.h"
#include "app/player/User.h"
#include "platform/runtime/Templates.h"
#include "platform/ui/ScrollView.h"
#include "tournament/ingame/InGameLeaderboardItem.h"

// The tournament's standings beside the board. Rows follow invisible placeholders, so that the player can
// be seen overtaking the others one by one.
class InGameLeaderboard : public Component {
  Q_OBJECT
  TEMPLATED(InGameLeaderboard)

 public:
  REF(ScrollView, leaderboardScroll)
  REF(QQmlComponent, itemTemplate)
  // A row that stands for a gap in the ranks.
  REF(QQmlComponent, dotObj)
  // A placeholder.
  REF(QQmlComponent, bottomAnchor)
  // Where unneeded gap rows wait.
  REF(QQuickItem, bottomAnchorOutside)
  REF(WaitPopup, waitingPopup)
  REF(QQuickItem, itemContainer)
  VALUE(int, dotsCountMaximum, 2)

  void Initialize(const User& player) { user = &player; }
  void RefreshList(const std::vector<LeaderboardUser>& rows);

 private:
  void Clear();
  void CreateItems(const std::vector<LeaderboardUser>& rows);
  void CreateDots();
  void UpdatePlacements();
  void Place(FollowerInGameLeaderboard* follower);
  qsizetype PlaceNearRank(int rank) const;

  Task AnimateItems(int oldRank);
  void Swap(qsizetype a, qsizetype b);
  void LookAtPlayer() { LookAtOldPlayer(order.indexOf(playerLeaderboardItem)); }
  Task LookAtPlayer(qsizetype placement, double duration);
  void LookAtOldPlayer(qsizetype placement);
  double ScrollPositionOf(qsizetype placement) const;

  const User* user = nullptr;
  InGameLeaderboardItem* playerLeaderboardItem = nullptr;
  QList<InGameLeaderboardItem*> items;
  QList<FollowerInGameLeaderboard*> dots;
  QList<QQuickItem*> placeholders;
  // Who follows each placeholder in use.
  QList<FollowerInGameLeaderboard*> order;
  int previousPlayerRank = -1;
  Task animateItemsRoutine;
  Task scrolling;
};
