/*
 * Tests the scrolling leaderboard: which rows and gaps it lays out, how the player's row travels
 * from the rank stored earlier, and how a long list keeps that row in view. Fill makes up the rows
 * and hands them to the list, and Rows reads the result back as a line of text.
 */
#include <numeric>

#include "AppFixture.h"
#include "app/player/User.h"
#include "tournament/leaderboard/LeaderboardScroll.h"
#include "tournament/model/TournamentManager.h"

namespace {

constexpr int running = 1;
constexpr int finished = 9;
// No row has rank 0, so as ownRank it leaves the player out.
constexpr int absent = 0;

std::vector<int> Top(int count) {
  std::vector<int> ranks(count);
  std::iota(ranks.begin(), ranks.end(), 1);
  return ranks;
}

class LeaderboardScrollTest : public AppFixture {
 protected:
  void SetUp() override {
    Start();
    list = Show<LeaderboardScroll>("LeaderboardScroll { width: 888; height: 1800 }");
  }

  void Fill(int tournament, const std::vector<int>& ranks, int ownRank) {
    const User& user = Shared<User>();
    std::vector<LeaderboardUser> rows;
    for (const int rank : ranks) {
      auto profile = std::make_shared<Profile>(*user.profile);
      // Each profile is a copy of the player's, so the others need an id of their own; the
      // negative rank differs for each row.
      if (rank != ownRank) profile->userId = -rank;
      rows.push_back({profile, 1000 - rank, rank});
    }
    list->SetTournament(TournamentManager::GetTournament(tournament));
    list->Fill(rows, user.id);
  }

  // From the top: each row's rank, the player's starred, and "~" for a gap.
  QString Rows() {
    QList<QQuickItem*> items = list->itemContainer->childItems();
    // Child order need not be the order on screen, so the rows are sorted by height.
    std::ranges::sort(items, {}, &QQuickItem::y);
    QStringList rows;
    for (QQuickItem* item : items) {
      const auto* row = qobject_cast<LeaderboardItem*>(item);
      rows << (row ? (row->localPlayer ? "*" : "") + *row->positionText->text : "~");
    }
    return rows.join(' ');
  }

  const QString previousKey = "previous_leaderboard_1";
  LeaderboardScroll* list = nullptr;
};

}  // namespace

TEST_F(LeaderboardScrollTest, LaysOutEachKindOfLeaderboard) {
  const QString dummies = "1 2 3 4 5 6 7 8 9 10";
  // Ranks may come unsorted: 30, 2, 1, 29 must show as 1 2, a gap, 29 30. An empty finished board,
  // like a running one without the player, shows ten dummies.
  const struct {
    int tournament;
    std::vector<int> ranks;
    int ownRank;
    QString rows;
  } cases[] = {
      {running, {30, 2, 1, 29}, 29, "1 2 ~ *29 30"},
      {running, {1, 2, 3}, absent, dummies},
      {running, {7}, 7, "*7"},
      {finished, {}, absent, dummies},
      {finished, {4, 5, 8}, absent, "~ 4 5 ~ 8"},
  };
  for (const auto& each : cases) {
    Fill(each.tournament, each.ranks, each.ownRank);
    Run(0.1);
    EXPECT_EQ(Rows(), each.rows);
    EXPECT_EQ(list->GetLeaderboardUser().has_value(), each.ownRank != absent) << each.rows.toStdString();
  }
}

TEST_F(LeaderboardScrollTest, ThePlayersRowTravelsFromThePreviousRank) {
  // From 6 to 2 in a list of seven, the row first stands sixth, already marked 2, and ends second.
  // A previous rank of 50 lies beyond the list, so the row starts at its foot.
  const struct {
    int previous;
    int now;
    QString before;
    QString after;
  } cases[] = {
      {6, 2, "1 3 4 5 6 *2 7", "1 *2 3 4 5 6 7"},
      {2, 6, "1 *6 2 3 4 5 7", "1 2 3 4 5 *6 7"},
      {3, 4, "1 2 *4 3 5 6 7", "1 2 3 *4 5 6 7"},
      {50, 1, "2 3 4 5 6 7 *1", "*1 2 3 4 5 6 7"},
  };
  for (const auto& each : cases) {
    LocalData::Map().PutInt(previousKey, each.previous);
    Fill(running, Top(7), each.now);
    // Long enough for the layout, but short of the travel, which the next wait completes.
    Run(0.9);
    EXPECT_EQ(Rows(), each.before);
    Run(2);
    EXPECT_EQ(Rows(), each.after);
    EXPECT_EQ(LocalData::Map().GetInt(previousKey), each.now);
  }
}

TEST_F(LeaderboardScrollTest, ARefillStopsTheTravel) {
  LocalData::Map().PutInt(previousKey, 40);
  Fill(running, Top(40), 2);
  // The refill must come while the row is still on its way from 40 to 2.
  Run(1.2);
  Fill(running, {}, absent);
  Run(3);
  EXPECT_FALSE(list->IsInitialized());
  EXPECT_EQ(list->leaderScroll->Offset().y(), 0);
}

TEST_F(LeaderboardScrollTest, ALongListMakesOnlyTheRowsInViewAndPinsThePlayers) {
  Fill(running, Top(200), 100);
  Run(0.1);
  // Far fewer items than the 200 rows, so the rest are made as they scroll into view.
  EXPECT_LT(list->itemContainer->childItems().size(), 20);
  EXPECT_THAT(Rows().toStdString(), testing::HasSubstr("99 *100 101"));

  // Position 1 is the head of the list, where row 100 lies below the view and is pinned to the
  // bottom; 0 is the foot, where it is pinned to the top. The foot comes last because the final
  // check reads the rows there.
  for (const auto& [position, anchor] : {std::pair{1, list->bottomAnchor}, {0, list->topAnchor}}) {
    list->leaderScroll->SetVerticalPosition(position);
    Run(1.5);
    EXPECT_NEAR(Screen::ShownRect(Wait("ownRow")).top(), Screen::ShownRect(anchor).top(), 1);
  }
  EXPECT_TRUE(Rows().endsWith("199 200"));
}
