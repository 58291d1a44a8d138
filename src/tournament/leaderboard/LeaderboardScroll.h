#pragma once

#include "app/dialogs/WaitPopup.h"
#include "platform/ui/ScrollView.h"
#include "tournament/leaderboard/LeaderboardItem.h"
#include "tournament/model/Tournament.h"

enum class PinState { Unpinned, Top, Bottom };

// A tournament's leaderboard. The player's row travels from the rank last seen to the present one, and
// sticks to an edge while its place is out of view.
// The list itself is a column of empty places. Each row follows one, and is made when that comes into view.
class LeaderboardScroll : public Component {
  Q_OBJECT
  TEMPLATED(LeaderboardScroll)

 public:
  REF(ScrollView, leaderScroll)
  // The column of places, and the layer of rows over it. Both scroll.
  REF(QQuickItem, places)
  REF(QQuickItem, itemContainer)
  REF(QQmlComponent, itemTemplate)
  // A Follower that stands for skipped ranks.
  REF(QQmlComponent, dotObj)
  // Where the player's row sticks. Each is the size of a row.
  REF(QQuickItem, topAnchor)
  REF(QQuickItem, bottomAnchor)
  REF(WaitPopup, indicator)
  VALUE(double, gapHeight, 60)
  VALUE(double, speedFactor, 0.2)

  // Before every fill.
  void SetTournament(TournamentPtr shownTournament) { tournament = std::move(shownTournament); }
  void ClearList();
  void Fill(std::vector<LeaderboardUser> rows, int userId);

  // The player's row in the last fill.
  const std::optional<LeaderboardUser>& GetLeaderboardUser() const { return leaderboardUser; }
  PinState State() const { return pinState; }
  // The rows are in and the player's has arrived.
  bool IsInitialized() const { return isInitialized; }

  Event<PinState> PinEnumStateChanged;

 private:
  struct PendingRow {
    QQuickItem* place;
    std::function<Follower*()> make;
  };

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

  void CreateDummies();
  void CreateRows(const std::vector<LeaderboardUser>& rows);
  void CreateAnimatedRows(const std::vector<LeaderboardUser>& rows);
  QQuickItem* AddPlace(double height);
  void AddRow(const LeaderboardUser& row);
  void AddGapBefore(const LeaderboardUser& row, int rankAbove);
  void AddPlayerPlace();
  LeaderboardItem* MakeRow(const LeaderboardUser& row);
  void MakeRowsInView();

  void RefreshScroll();
  Task RankTransition();
  Task ContentTransition(int fromIndex);

  void UpdatePin();
  void FollowPin(PinState state);
  void HoldPlayerRow();

  int PlaceCount() const { return static_cast<int>(places->childItems().size()); }
  // From the top of the view.
  double HeightOf(const QQuickItem* item) const { return item->mapToItem(this, QPointF()).y(); }
  QString PreviousRankKey() const { return QString("previous_leaderboard_%1").arg(tournament->id); }

  TournamentPtr tournament;
  std::optional<LeaderboardUser> leaderboardUser;
  std::vector<PendingRow> pendingRows;
  // The player's own row.
  Ref<LeaderboardItem> userClan;
  Ref<QQuickItem> playerRankHolder;
  int previousRank = 0;
  // The places between which the player's row travels.
  int previousIndex = -1;
  int newPlayerIndex = -1;
  PinState pinState = PinState::Unpinned;
  bool isInitialized = false;
  double lastOffset = 0;
};
