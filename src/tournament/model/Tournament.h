#pragma once

#include "app/games/IGame.h"
#include "foundation/time/CountDownTimer.h"
#include "tournament/model/TournamentReward.h"

class User;

enum class TournamentState { PreStart, Running, Finished };

// A timed competition in one game. Its own countdown moves it from state to state for as long as it lives.
class Tournament : public Owner {
 public:
  // Without a clock.
  Tournament() = default;
  explicit Tournament(const SFSObject& data);

  static TournamentPtr TutorialTournament();

  QString RemoteAssetKey() const;

  // None when entry has no price.
  ResourceListPtr PlayCost() const;
  bool IsTournamentFree() const;
  bool HasFreeEntrance() const;
  std::optional<Moment> NextFreePlay() const;
  bool CanPlay(const User& user) const;

  // By the server's clock, which `state` may trail by a second.
  bool Started() const;
  bool Finished() const;
  bool Running() const { return Started() && !Finished(); }
  // Not to be listed now.
  bool Disabled() const;
  // Its art is worth downloading at start-up.
  bool AvailableInNearFuture() const;

  bool HasPhysicalReward() const { return !GetPhysicalRewardKeys().isEmpty(); }
  QStringList GetPhysicalRewardKeys() const;
  // None for a rank that wins nothing.
  ResourceListPtr GetTournamentReward(int rank) const;
  static bool IsRankInRange(int rank, int startRank, std::optional<int> endRank);
  std::vector<RangeRank> GetRankRanges() const;
  bool IsThereAnyRange() const;
  bool HasTournamentValidRange() const { return IsThereAnyRange(); }
  // The last rank before the first ranged row; -1 without such a row.
  int GetHighestEndingRank() const;
  int GetTotalRangeRankLength() const;
  int GetTotalQuvestoCoinsCount() const;

  int StatePriority() const;
  // The greater is listed first.
  std::weak_ordering CompareTo(const Tournament& other) const;
  // Running, then waiting, then finished; each by its next turning point.
  static std::weak_ordering CompareByState(const Tournament& a, const Tournament& b);

  // In the server's order.
  std::vector<TournamentReward> tournamentRewards;
  int id = 0;
  std::optional<int> playCostId;
  QString name;
  std::optional<Moment> showTime;
  Moment startTime;
  Moment finishTime;
  std::optional<Moment> hideTime;
  // Counts down to the next state.
  CountDownTimer timer;
  TournamentState state = TournamentState::PreStart;
  std::optional<QString> assetsId;
  int priority = 0;
  std::optional<std::chrono::seconds> freeEntranceInterval;

  Event<> OnStart;
  Event<> OnFinish;

 private:
  void SetupTimer();
  void CountDownTo(Moment moment);
  void CountDownEnded();
  void TournamentStarted();
  void TournamentFinished();
};
