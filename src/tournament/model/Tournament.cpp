/*
 * Reads a tournament from its server record, drives it through its states and answers questions
 * about its price, its prizes and its place in a list. One countdown serves first the start and
 * then the finish, and each expiry changes the state and raises an event. Started and Finished ask
 * the network clock instead of the state, while free plays and the game come from
 * TournamentManager by id.
 */
#include "tournament/model/Tournament.h"

#include <algorithm>

#include "app/player/User.h"
#include "foundation/time/NetworkTime.h"
#include "foundation/utility/ExtensionMethods.h"
#include "tournament/model/TournamentManager.h"

using namespace std::chrono_literals;

namespace {

// None for a missing key, which leaves that side of the listing period open.
std::optional<Moment> FindMoment(const SFSObject& data, const QString& key) {
  const auto milliseconds = data.FindLong(key);
  return milliseconds ? std::optional(FromUnixMillis(*milliseconds)) : std::nullopt;
}

bool IsRanged(const TournamentReward& row) { return row.endRank.has_value(); }

}  // namespace

// The prizes stay in the record's order, and a rank is looked up in them in turn.
Tournament::Tournament(const SFSObject& data)
    : tournamentRewards(data.GetSFSArray("tournament_rewards").Map(&TournamentReward::New)),
      id(data.GetInt("id")),
      playCostId(data.FindInt("play_cost_id")),
      name(data.GetUtfString("name")),
      showTime(FindMoment(data, "show_time")),
      startTime(FromUnixMillis(data.GetLong("start_time"))),
      finishTime(FromUnixMillis(data.GetLong("finish_time"))),
      hideTime(FindMoment(data, "hide_time")),
      assetsId(data.FindUtfString("assets_id")),
      priority(data.GetInt("priority")) {
  if (const auto interval = data.FindLong("free_entrance_interval")) {
    freeEntranceInterval = std::chrono::duration_cast<std::chrono::seconds>(SpanFromMillis(*interval));
  }
  SetupTimer();
}

TournamentPtr Tournament::TutorialTournament() {
  // No countdown runs for it, so its state stays at PreStart.
  auto tournament = std::make_shared<Tournament>();
  tournament->name = "Tutorial Tournament";
  tournament->finishTime = NetworkTime::Now() + 24h;
  return tournament;
}

QString Tournament::RemoteAssetKey() const {
  return "tournament_pack_" + assetsId.value_or(QString::number(id));
}

ResourceListPtr Tournament::PlayCost() const { return ResourceManager::GetOptionalResourceList(playCostId); }

bool Tournament::IsTournamentFree() const {
  const ResourceListPtr cost = PlayCost();
  return !cost || cost->IsFree();
}

bool Tournament::HasFreeEntrance() const {
  // Checked first, because the record's own check requires an interval.
  if (!freeEntranceInterval) return false;
  const auto lastPlay = TournamentManager::GetUserTournamentFreePlayed(id);
  // Without a record the free play is still unused.
  return !lastPlay || lastPlay->HasFreeEntrance();
}

std::optional<Moment> Tournament::NextFreePlay() const {
  const auto lastPlay = TournamentManager::GetUserTournamentFreePlayed(id);
  if (!freeEntranceInterval || !lastPlay) return std::nullopt;
  return lastPlay->NextFreePlay();
}

bool Tournament::CanPlay(const User& user) const {
  const IGamePtr game = TournamentManager::GetGame(id);
  // An unlimited ticket doesn't open a realtime game, nor a tournament with no game registered;
  // there the price must be affordable.
  const bool takesTicket = game && game->Type() != GameType::realtime;
  return (takesTicket && user.HasUnlimitedResource(ResourceType::unlimitedTicket)) || user.Afford(PlayCost());
}

bool Tournament::Started() const { return startTime < NetworkTime::Now(); }

bool Tournament::Finished() const { return finishTime < NetworkTime::Now(); }

bool Tournament::Disabled() const {
  const Moment now = NetworkTime::Now();
  return (showTime && now < *showTime) || (hideTime && *hideTime < now);
}

bool Tournament::AvailableInNearFuture() const {
  const Moment now = NetworkTime::Now();
  const std::chrono::hours limit(Shared<Settings>().GetInt("Tournament", "downloadTimeLimit", 6));
  // With the default of 6 hours, a show time 5 hours ahead passes, and so does one already past.
  return showTime.value_or(startTime) - now < limit && (!hideTime || *hideTime > now);
}

QStringList Tournament::GetPhysicalRewardKeys() const {
  QStringList keys;
  for (const TournamentReward& row : tournamentRewards) {
    for (const ResourceListItem& item : row.resourceList->resourceItems) {
      if (item.IsPhysical()) keys << item.GetResource()->resourceName;
    }
  }
  // A prize found in several rows is listed once, at its first place.
  keys.removeDuplicates();
  return keys;
}

ResourceListPtr Tournament::GetTournamentReward(int rank) const {
  for (const TournamentReward& row : tournamentRewards) {
    // The first match wins, so the record's order decides between overlapping rows.
    if (IsRankInRange(rank, row.rank, row.endRank)) return row.resourceList;
  }
  return nullptr;
}

bool Tournament::IsRankInRange(int rank, int startRank, std::optional<int> endRank) {
  if (!endRank) return rank == startRank;
  // The end is exclusive: a row from 11 to 21 holds ranks 11 to 20.
  return rank >= startRank && (endRank == RangeRank::openEnded || rank < *endRank);
}

std::vector<RangeRank> Tournament::GetRankRanges() const {
  std::vector<RangeRank> ranges;
  for (const TournamentReward& row : tournamentRewards) ranges.push_back(row.Range());
  return ranges;
}

bool Tournament::IsThereAnyRange() const { return std::ranges::any_of(tournamentRewards, IsRanged); }

int Tournament::GetHighestEndingRank() const {
  const auto ranged = std::ranges::find_if(tournamentRewards, IsRanged);
  // A first range from rank 11 gives 10. First means first in the record's order, not the lowest
  // rank.
  return ranged == tournamentRewards.end() ? -1 : ranged->rank - 1;
}

int Tournament::GetTotalRangeRankLength() const {
  int players = 0;
  for (const TournamentReward& row : tournamentRewards) players += row.Range().GetRangeLength();
  return players;
}

int Tournament::GetTotalQuvestoCoinsCount() const {
  int coins = 0;
  for (const TournamentReward& row : tournamentRewards) {
    for (const ResourceListItem& item : row.resourceList->resourceItems) {
      if (item.GetResourceType() != ResourceType::quvestoCoin) continue;
      // Multiplied and added in 64 bits, then clamped, so a large total stops at the limit instead
      // of overflowing.
      coins =
          ExtensionMethods::ClampToInt(coins + qint64{item.AbsoluteAmount()} * row.Range().GetRangeLength());
    }
  }
  return coins;
}

int Tournament::StatePriority() const {
  if (Finished()) return 0;
  return Started() ? 2 : 1;
}

std::weak_ordering Tournament::CompareTo(const Tournament& other) const {
  // Running is greatest, then waiting, then finished; priority counts only within the same state.
  if (StatePriority() != other.StatePriority()) return StatePriority() <=> other.StatePriority();
  if (priority != other.priority) return priority <=> other.priority;
  // Among finished tournaments the latest finish is the greater. Below, the operands are swapped,
  // so the soonest finish or start is.
  if (Finished()) return finishTime <=> other.finishTime;
  return Started() ? other.finishTime <=> finishTime : other.startTime <=> startTime;
}

std::weak_ordering Tournament::CompareByState(const Tournament& a, const Tournament& b) {
  const auto place = [](const Tournament& tournament) {
    const bool waits = tournament.state == TournamentState::PreStart;
    // False sorts before true, so running comes first, and the enum's order then puts waiting
    // before finished. The smaller comes first here, unlike in CompareTo.
    return std::tuple(tournament.state != TournamentState::Running, tournament.state,
                      waits ? tournament.startTime : tournament.finishTime);
  };
  return place(a) <=> place(b);
}

void Tournament::SetupTimer() {
  timer.OnEnded.Subscribe(this, &Tournament::CountDownEnded);
  const Moment now = NetworkTime::Now();
  if (now < startTime) {
    // The state already holds PreStart, its default.
    CountDownTo(startTime);
  } else if (now < finishTime) {
    state = TournamentState::Running;
    CountDownTo(finishTime);
  } else {
    state = TournamentState::Finished;
  }
}

void Tournament::CountDownTo(Moment moment) {
  // Measured afresh from the network clock, so a start noticed late doesn't push back the finish.
  timer.StartCountDown(static_cast<float>(ToSeconds(moment - NetworkTime::Now())), true);
}

void Tournament::CountDownEnded() {
  // Countdowns run only towards the start and towards the finish, so the other state met here is
  // Running.
  if (state == TournamentState::PreStart) {
    TournamentStarted();
  } else {
    TournamentFinished();
  }
}

void Tournament::TournamentStarted() {
  // Set before the event, so listeners already see the new state.
  state = TournamentState::Running;
  OnStart.Raise();
  CountDownTo(finishTime);
}

void Tournament::TournamentFinished() {
  state = TournamentState::Finished;
  OnFinish.Raise();
}
