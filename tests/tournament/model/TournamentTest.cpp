/*
 * Checks how tournaments built from rows move through their states, sort, request assets, award
 * prizes and admit players. Rows with times relative to now go either through Register into
 * TournamentManager, where the tests look them up by id, or straight into a Tournament when no
 * lookup is needed. Games and resource lists reach their own managers through Initialize. Those
 * managers are shared state reached by static calls, so a test registers its data before it
 * queries anything.
 */
#include "SmallCatalogue.h"
#include "StageFixture.h"
#include "app/content/RemoteAssetManager.h"
#include "foundation/time/ExecuteOnMainThread.h"
#include "foundation/time/NetworkTime.h"
#include "normalgame/model/NormalGame.h"
#include "realtime/model/RealtimeGame.h"

using namespace SmallCatalogue;
using testing::ElementsAre;

namespace {

// In milliseconds, like the offsets Row adds to now; a negative multiple lies in the past.
constexpr qint64 hour = 3'600'000;

// The times count from now.
SFSObject Row(int id, qint64 start, qint64 finish, const QString& more = "{}") {
  // The result is still an object, so a caller can chain further fields onto it, as the rows with
  // show_time or hide_time do.
  return Sfs(more).PutInt("id", id).PutLong("start_time", now + start).PutLong("finish_time", now + finish);
}

void Register(const std::vector<SFSObject>& rows) {
  // Hands over a whole list rather than additions: a tournament absent from a later call is
  // dropped, though a TournamentPtr held elsewhere stays usable.
  TournamentManager::Initialize(SFSObject().PutSFSArray("tournament_array", SFSArray::FromObjects(rows)));
}

}  // namespace

// GoogleTest builds a new fixture object for each test, so both constructor steps have run before
// a test body registers anything.
class TournamentTest : public StageFixture {
 protected:
  TournamentTest() {
    Load();
    AddComponent<ExecuteOnMainThread>(&stage.Canvas());
  }
};

TEST_F(TournamentTest, MovesThroughItsStatesNeverEarlyAndEndsWithItsRecord) {
  // Tournament 1 starts after 0.4 s and finishes after 3.5 s. The runs below stop at 0.3, 3.4 and
  // 4.6 s, so the first two catch a change that comes 0.1 s early, while the third leaves slack
  // for a late one.
  Register({Row(1, 400, 3500), Row(2, -hour, 2000)});
  const TournamentPtr kept = TournamentManager::GetTournament(1);
  QStringList moves;
  kept->OnStart.Subscribe(this, [&] { moves << "start"; });
  kept->OnFinish.Subscribe(this, [&] { moves << "finish"; });
  TournamentManager::GetTournament(2)->OnFinish.Subscribe(this, [&] { moves << "dropped"; });
  // Tournament 2 would finish at 2 s, but this empties the list first, so its handler must stay
  // silent. Tournament 1 is still held by kept and must go on changing state.
  Register({});

  Run(0.3);
  EXPECT_EQ(kept->state, TournamentState::PreStart);
  Run(3.1);
  EXPECT_EQ(kept->state, TournamentState::Running);
  Run(1.2);
  EXPECT_EQ(kept->state, TournamentState::Finished);
  // The extra time would reveal an event that fires twice.
  Run(3);
  EXPECT_THAT(moves, ElementsAre("start", "finish"));
}

TEST_F(TournamentTest, ListsRunningThenWaitingThenFinished) {
  // Running ones come first: 7 leads by priority although it ends last, then 6 and 3 by nearest
  // finish. Waiting ones follow by nearest start, 5 before 2, and finished ones by latest finish,
  // 4 before 1.
  Register({Row(1, -9 * hour, -2 * hour), Row(2, 2 * hour, 9 * hour), Row(3, -hour, 2 * hour),
            Row(4, -9 * hour, -hour), Row(5, hour, 9 * hour), Row(6, -hour, hour),
            Row(7, -hour, 9 * hour, R"({"priority": 1})")});
  std::vector<int> ids;
  for (const auto& tournament : TournamentManager::Tournaments()) ids.push_back(tournament->id);
  EXPECT_THAT(ids, ElementsAre(7, 6, 3, 5, 2, 4, 1));
}

TEST_F(TournamentTest, DownloadsOnlyWhatWillSoonBeShown) {
  // A start 5 hours away is near enough to download and one 7 hours away is not, unless show_time
  // comes sooner, as in row 3. The pack key uses assets_id if given, otherwise the id.
  Register({Row(1, 5 * hour, 9 * hour,
                R"({"assets_id": "spring", "tournament_rewards": [{"rank": 1, "reward_id": 5}]})"),
            Row(2, 7 * hour, 9 * hour), Row(3, 7 * hour, 9 * hour).PutLong("show_time", now + hour),
            Row(4, -9 * hour, -2 * hour).PutLong("hide_time", now - hour)});
  EXPECT_THAT(RemoteAssetManager::Keys(),
              ElementsAre("tournament_pack_spring", "samovar", "tournament_pack_3"));
  // Being too far off to download does not disable a tournament; a show_time still ahead or a
  // hide_time already past does.
  EXPECT_FALSE(TournamentManager::GetTournament(2)->Disabled());
  EXPECT_TRUE(TournamentManager::GetTournament(3)->Disabled());
  EXPECT_TRUE(TournamentManager::GetTournament(4)->Disabled());
}

TEST_F(TournamentTest, PrizeRangesEndExclusivelyAndOpenOnesAddNothingToTotals) {
  const Tournament tournament(Row(1, 0, hour, R"({"tournament_rewards": [{"rank": 1, "reward_id": 5},
    {"rank": 2, "reward_id": 6}, {"rank": 3, "end_rank": 11, "reward_id": 4},
    {"rank": 20, "end_rank": -1, "reward_id": 3}]})"));

  // The range from 3 to 11 covers ranks 3 to 10, so 11 falls in a gap and has no reward, written
  // here as 0. An end_rank of -1 has no upper limit, so rank 900 still gets a list.
  for (const auto& [rank, list] :
       std::map<int, int>{{1, prize}, {3, gemsAndCoins}, {10, gemsAndCoins}, {11, 0}, {900, coins}}) {
    const ResourceListPtr reward = tournament.GetTournamentReward(rank);
    EXPECT_EQ(reward ? reward->id : 0, list) << rank;
  }
  EXPECT_EQ(tournament.GetHighestEndingRank(), 2);
  // Two single ranks and the eight from 3 to 10 make 10; the open range from 20 is not counted.
  EXPECT_EQ(tournament.GetTotalRangeRankLength(), 10);
  EXPECT_EQ(tournament.GetTotalQuvestoCoinsCount(), 8 * 3);
}

TEST_F(TournamentTest, ACoinTotalStopsAtTheLargestInt) {
  constexpr int most = std::numeric_limits<int>::max();
  ResourceManager::Initialize(CommonData().PutSFSArray("resource_list_array", Sfs(R"({"lists": [
        {"id": 7, "resource_list_items": [{"resource_id": 4, "amount": 2147483647}]},
        {"id": 8, "resource_list_items": [{"resource_id": 4, "amount": -2147483648}]},
        {"id": 9, "resource_list_items": [{"resource_id": 4, "amount": 5}]}]})")
                                                                                  .GetSFSArray("lists")));
  // The last case is the plain sum: 5 for rank 1 and 3 * 5 for ranks 2 to 4 give 20. The others
  // leave the int range, and a total below the smallest int is expected to read as the largest one
  // too.
  const std::pair<QString, int> cases[] = {
      {R"([{"rank": 1, "reward_id": 7}, {"rank": 2, "reward_id": 7}])", most},
      {R"([{"rank": 1, "end_rank": 4, "reward_id": 8}])", most},
      {R"([{"rank": 1, "reward_id": 9}, {"rank": 2, "end_rank": 2147483647, "reward_id": 9}])", most},
      {R"([{"rank": 1, "reward_id": 9}, {"rank": 2, "end_rank": 5, "reward_id": 8}])", most},
      {R"([{"rank": 1, "reward_id": 9}, {"rank": 2, "end_rank": 5, "reward_id": 9}])", 20},
  };
  for (const auto& [rewards, coins] : cases) {
    const Tournament tournament(Row(1, 0, hour, R"({"tournament_rewards": )" + rewards + "}"));
    EXPECT_EQ(tournament.GetTotalQuvestoCoinsCount(), coins) << rewards.toStdString();
  }
}

TEST_F(TournamentTest, AFreeEntranceReturnsStrictlyAfterItsInterval) {
  Register({Row(1, 0, hour).PutLong("free_entrance_interval", 90'500), Row(2, 0, hour)});
  const TournamentPtr tournament = TournamentManager::GetTournament(1);
  EXPECT_TRUE(tournament->HasFreeEntrance());
  EXPECT_FALSE(TournamentManager::GetTournament(2)->HasFreeEntrance());

  // The interval counts in whole seconds here: 90'500 ms acts as 90 s. Exactly 90 s after the last
  // play the entrance is still closed, and 10 ms more opens it.
  TournamentManager::SetUserTournamentFreePlay(UserTournamentFreePlay{1, FromUnixMillis(now - 90'000)});
  EXPECT_FALSE(tournament->HasFreeEntrance());
  Clock::Skip(Millis(10));
  EXPECT_TRUE(tournament->HasFreeEntrance());
}

TEST_F(TournamentTest, ATicketOpensAllButRealtimeAndGamelessTournaments) {
  const QString priced = R"({"play_cost_id": 1})";
  Register({Row(1, 0, hour, priced), Row(2, 0, hour, priced), Row(3, 0, hour, priced)});
  NormalGameManager::Initialize(Sfs(R"({"normal_game_array": [{"id": 1, "tournament_id": 1}]})"));
  RealtimeGameManager::Initialize(Sfs(R"({"realtime_game_array": [{"id": 1, "tournament_id": 2}]})"));
  User& user = Shared<User>();
  // With no gems the price cannot be paid, so a later success can come only from the ticket.
  user.ChangeResource({userId, gem, 0});
  EXPECT_FALSE(TournamentManager::GetTournament(1)->CanPlay(user));

  // The amount stays 0; what admits the player is the expiry an hour ahead.
  user.ChangeResource({userId, ticket, 0, FromUnixMillis(now + hour)});
  EXPECT_TRUE(TournamentManager::GetTournament(1)->CanPlay(user));
  EXPECT_FALSE(TournamentManager::GetTournament(2)->CanPlay(user));
  EXPECT_FALSE(TournamentManager::GetTournament(3)->CanPlay(user));
}

TEST_F(TournamentTest, AGameCostsItsTournamentsPriceOrElseItsOwn) {
  Register({Row(1, 0, hour, R"({"play_cost_id": 1})"), Row(2, 0, hour)});
  RealtimeGameManager::Initialize(
      Sfs(R"({"realtime_game_array": [{"id": 1, "tournament_id": 1, "play_cost_id": 2},
    {"id": 2, "tournament_id": 2, "play_cost_id": 2}, {"id": 3, "tournament_id": 2}, {"id": 4, "tournament_id": 99}]})"));
  // A message without the array must leave the games registered above in place, since the lookups
  // below still expect them.
  RealtimeGameManager::Initialize({});

  EXPECT_EQ(RealtimeGameManager::GetRealtimeGameById(1)->PlayCost()->id, price);
  EXPECT_EQ(RealtimeGameManager::GetRealtimeGameById(2)->PlayCost()->id, noPrice);
  EXPECT_EQ(RealtimeGameManager::GetRealtimeGameById(3)->PlayCost(), nullptr);
  // Game 4 names tournament 99, which is not registered, and that makes it the free game. Games 2
  // and 3 both name tournament 2, and the later one is returned for it.
  EXPECT_EQ(RealtimeGameManager::GetFreeRealtimeGame()->id, 4);
  EXPECT_EQ(TournamentManager::GetGame(2)->Id(), 3);
}

// The largest and smallest longs are a plausible "never" and "always", and their differences overflowed.
TEST_F(TournamentTest, TimesAtTheEndsOfALongKeepTheirMeaning) {
  constexpr qint64 never = std::numeric_limits<qint64>::max(), always = std::numeric_limits<qint64>::min();
  const struct {
    qint64 clock, start, finish;
    std::optional<qint64> hide;
    TournamentState state;
    bool near;
  } cases[] = {
      {now, always, never, std::nullopt, TournamentState::Running, true},
      {now, always, never, never, TournamentState::Running, true},
      {never, always, always, always, TournamentState::Finished, false},
      {always, never, never, std::nullopt, TournamentState::PreStart, false},
  };
  for (const auto& [clock, start, finish, hide, state, near] : cases) {
    SCOPED_TRACE(testing::Message() << clock << " " << start << " " << finish);
    // The clock must be set before the tournament is built, because the state is read straight
    // after construction with no update between.
    NetworkTime::UpdateTime(clock);
    auto row = SFSObject().PutInt("id", 1).PutLong("start_time", start).PutLong("finish_time", finish);
    // An absent hide_time is left out of the row, so it is tested apart from one holding an
    // extreme value.
    if (hide) row.PutLong("hide_time", *hide);
    const Tournament tournament(row);
    EXPECT_EQ(tournament.state, state);
    EXPECT_EQ(tournament.Running(), state == TournamentState::Running);
    EXPECT_EQ(tournament.AvailableInNearFuture(), near);
    // A wrapped difference would turn negative or small; 1e9 seconds, over 31 years, is a floor
    // such a result would miss.
    EXPECT_GE(tournament.timer.RemainingSecond(), state == TournamentState::Finished ? 0 : 1e9);
  }
}

TEST_F(TournamentTest, AFreeEntranceThatNeverReturnsDoesNot) {
  Register({Row(1, 0, hour).PutLong("free_entrance_interval", std::numeric_limits<qint64>::max())});
  // Last play plus interval exceeds the largest long; a wrapped sum would lie in the past and open
  // the entrance at once.
  TournamentManager::SetUserTournamentFreePlay(UserTournamentFreePlay{1, FromUnixMillis(now)});
  EXPECT_FALSE(TournamentManager::GetTournament(1)->HasFreeEntrance());
}
