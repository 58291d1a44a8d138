#pragma once

#include "tournament/leaderboard/LeaderboardDialog.h"

// The menu's list of tournaments. It also holds their dialog.
class TournamentPageManager : public Component {
  Q_OBJECT
  TEMPLATED(TournamentPageManager)

 public:
  REF(QQuickItem, content)
  REF(LeaderboardDialog, leaderboard)
  STATE(bool, empty, false)

  // Queues the tournament's dialog. Only while the menu is loaded.
  static void ShowLeaderboard(const TournamentPtr& tournament);

 private:
  void OnCreated() override;
  void OnStarted() override;
  void BannerClicked(const TournamentPtr& tournament);
};
