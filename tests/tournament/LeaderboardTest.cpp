/*
 * Tests the leaderboard code around a game: the choice of rival, the handling of server replies,
 * and the animated list beside the board. Rows turns a list of ranks into users for the rival and
 * list tests, and Order reads the list back from the screen as ranks.
 */
#include "AppFixture.h"
#include "tournament/LeaderboardMap.h"
#include "tournament/TournamentHandler.h"
#include "tournament/ingame/InGameLeaderboard.h"

namespace {

// A negative rank is the player's.
std::vector<LeaderboardUser> Rows(const std::vector<int>& ranks, const ProfilePtr& own) {
  std::vector<LeaderboardUser> rows;
  for (const int rank : ranks) {
    const auto profile = std::make_shared<Profile>(*own);
    // The copies share the player's id until this shifts it, and it is the id that tells the
    // player's row from the rest.
    if (rank > 0) profile->userId += 1000 + rank;
    // Scores fall as ranks grow: rank 3 gets 100 * (50 - 3) = 4700.
    rows.push_back({profile, 100 * (50 - std::abs(rank)), std::abs(rank)});
  }
  return rows;
}

TEST(LeaderboardMap, TheRivalIsTheNearestRowAhead) {
  // Gaps do not matter: rank 9 behind 1 and 2 has rival 2. With nobody ahead, the player is the
  // rival too. {1, 3, 2} and {} hold no row of the player's, yet a user with the player's own
  // profile is still expected.
  const struct {
    std::vector<int> ranks;
    int own, rival;
  } cases[] = {
      {{1, 2, -3}, 3, 2}, {{-1, 2}, 1, 1}, {{1, 2, -9, 10}, 9, 2}, {{1, 2, 2, -4}, 4, 2}, {{-5, 6}, 5, 5},
      {{1, 3, 2}, 3, 2},  {{}, 1, 1}};
  const auto profile = std::make_shared<Profile>();
  for (const auto& row : cases) {
    const LeaderboardMap map(Rows(row.ranks, profile), profile);
    EXPECT_EQ(map.userLeaderboardUser.rank, row.own);
    EXPECT_EQ(map.userLeaderboardUser.profile->userId, profile->userId);
    EXPECT_EQ(map.rivalLeaderboardUser.rank, row.rival);
  }
}

TEST(TournamentHandler, FreePlaysChangeOnlyWithTheirKey) {
  TournamentHandler handler;
  handler.Initialize();
  // The steps share one handler, so their order counts. The first makes tournament 2 known, the
  // second lacks the key and changes nothing, the empty list forgets it, the fourth again changes
  // nothing, and the last brings it back.
  const struct {
    const char* reply;
    bool known;
  } steps[] = {
      {R"({"Command": "GetTournamentFreePlayed", "last_free_played": {"tournament_id": 2}})", true},
      {R"({"Command": "GetTournamentFreePlays"})", true},
      {R"({"Command": "GetTournamentFreePlays", "last_free_plays": []})", false},
      {R"({"Command": "GetTournamentFreePlayed"})", false},
      {R"({"Command": "GetTournamentFreePlays", "last_free_plays": [{"tournament_id": 2}]})", true},
  };
  for (const auto& step : steps) {
    handler.GetRespond(SFSObject::NewFromJsonData(step.reply));
    EXPECT_EQ(TournamentManager::GetUserTournamentFreePlayed(2).has_value(), step.known) << step.reply;
  }
}

TEST(TournamentHandler, EachLeaderboardAnswersTheOldestOpenRequest) {
  TournamentHandler handler;
  handler.Initialize();
  std::vector<std::optional<int>> answered;
  handler.OnLeaderboardReceived.Subscribe(
      &handler, [&](std::optional<int> asked, auto&&...) { answered.push_back(asked); });
  // The reply names no tournament, so the order of the requests is all that tells whose answer it
  // is.
  const auto reply = SFSObject::NewFromJsonData(R"({"Command": "LeaderBoard", "leaderboard": []})");
  handler.GetLeaderBoard(9);
  handler.GetLeaderBoard(1);
  handler.GetRespond(reply);
  handler.GetLeaderBoard(9);
  // Open by now are 1 and 9, so the third of these replies finds no request and reports nullopt.
  for (int i = 0; i < 3; ++i) handler.GetRespond(reply);
  // A new link forgets what the old one was still owed.
  handler.GetLeaderBoard(4);
  // The subscription outlives this call: the reply after it is still reported, as the fifth
  // answer.
  handler.Initialize();
  handler.GetRespond(reply);
  EXPECT_EQ(answered, (std::vector<std::optional<int>>{9, 1, 9, std::nullopt, std::nullopt}));
}

class InGameLeaderboardTest : public AppFixture {
 protected:
  void SetUp() override {
    Start();
    leaderboard = FindComponent<InGameLeaderboard>(Show("LeaderboardAndRulesManager {}"));
    leaderboard->Initialize(Shared<User>());
  }

  void Push(const std::vector<int>& ranks) { leaderboard->RefreshList(Rows(ranks, Shared<User>().profile)); }

  // From the top down: each row's rank, and 0 for a gap.
  std::vector<int> Order() const {
    // The map sorts by height, so two items at the same height would count as one. Items at a
    // negative x are left out.
    std::map<double, int> byPlace;
    for (QQuickItem* item : leaderboard->itemContainer->childItems()) {
      const auto* row = qobject_cast<InGameLeaderboardItem*>(item);
      if (item->x() >= 0) byPlace[item->y()] = row ? row->user.rank : 0;
    }
    std::vector<int> ranks;
    for (const auto& [y, rank] : byPlace) ranks.push_back(rank);
    return ranks;
  }

  InGameLeaderboard* leaderboard = nullptr;
};

TEST_F(InGameLeaderboardTest, ThePlayerOvertakesOneRowAtATime) {
  Push({1, 2, 3, 4, 5, 6, -7, 8});
  Wait("myLeaderboardRow");
  Push({1, 2, 3, 4, -5, 6, 7, 8});
  // The new ranks show at once, but the player, now 5, still stands seventh. The next wait covers
  // one overtaking, of row 7, and the last one the rest.
  Run(0.45);
  EXPECT_EQ(Order(), (std::vector{1, 2, 3, 4, 6, 7, 5, 8}));
  Run(0.24);
  EXPECT_EQ(Order(), (std::vector{1, 2, 3, 4, 6, 5, 7, 8}));
  Run(1);
  EXPECT_EQ(Order(), (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(Shows("myLeaderboardRow"));
}

TEST_F(InGameLeaderboardTest, AnyLeaderboardSettlesEvenWhenItInterruptsTheLast) {
  // Ranks are sorted and a 0 marks a gap, as between 1 and 5. None is expected between 9 and the
  // player's 20.
  const struct {
    std::vector<int> ranks, order;
  } cases[] = {{{}, {}},
               {{1, 2}, {1, 2}},
               {{1, 5, 9, -20}, {1, 0, 5, 0, 9, 20}},
               {{7, 1, -2}, {1, 2, 0, 7}},
               {{1, 3}, {1, 0, 3}}};
  for (const auto& row : cases) {
    Push(row.ranks);
    Run(3);
    EXPECT_EQ(Order(), row.order);
    EXPECT_FALSE(Shows("WaitPopup"));
    // Cut short on purpose: the next case's list arrives before this one has had the time to
    // settle that the others get.
    Push({-1, 2, 3, 4});
    Run(0.55);
  }
}

TEST_F(InGameLeaderboardTest, TheTabsSwapTheContentAndReportOnlyTheChosenOne) {
  // Drops what the start reported, since ElementsAre accepts nothing but the two taps, in this
  // order.
  analytics.clear();
  Tap("rulesTab");
  Wait("rule");
  EXPECT_FALSE(Shows("inGameLeaderboard"));
  Tap("leaderboardTab");
  EXPECT_TRUE(Shows("inGameLeaderboard") && !Shows("rule"));
  EXPECT_THAT(analytics,
              testing::ElementsAre("design Gameplay:RulesButton", "design Gameplay:LeaderboardButton"));
}

}  // namespace
