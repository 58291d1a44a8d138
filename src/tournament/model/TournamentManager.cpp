/*
 * Keeps the one shared registry of tournaments, their games and the player's last free plays, all
 * found by tournament id. Initialize replaces the tournaments and queues the downloads of those
 * shown soon; games and free plays are set by separate calls and stay through it. Lookups answer
 * null or none for an unknown id.
 */
#include "tournament/model/TournamentManager.h"

#include <algorithm>

#include "app/content/RemoteAssetManager.h"
#include "foundation/time/NetworkTime.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"

namespace {

struct TournamentRegistry {
  std::vector<TournamentPtr> tournaments;
  QHash<int, TournamentPtr> tournamentMap;
  QHash<int, IGamePtr> tournamentGameMap;
  QHash<int, UserTournamentFreePlay> userTournamentFreePlays;
};

TournamentRegistry& Registry() { return Shared<TournamentRegistry>(); }

void QueueDownloads(const Tournament& tournament) {
  RemoteAssetManager::AddAsset(tournament.RemoteAssetKey(), "مسابقات");
  for (const QString& key : tournament.GetPhysicalRewardKeys()) RemoteAssetManager::AddAsset(key, "جوایز");
  Log::Info(QString("Tournament ID: %1 Download").arg(tournament.id));
}

}  // namespace

UserTournamentFreePlay UserTournamentFreePlay::New(const SFSObject& data) {
  return {data.GetInt("tournament_id"), FromUnixMillis(data.GetLong("free_played"))};
}

TournamentPtr UserTournamentFreePlay::GetTournament() const {
  return TournamentManager::GetTournament(tournamentId);
}

Moment UserTournamentFreePlay::NextFreePlay() const {
  const TournamentPtr tournament = GetTournament();
  // Needs a registered tournament with an interval, so Tournament checks the interval before it
  // asks. Played at 10:00 with an interval of 4 hours, the next free play is at 14:00.
  return lastFreePlayed + Require(Require(tournament, "tournament").freeEntranceInterval, "free entrance");
}

bool UserTournamentFreePlay::HasFreeEntrance() const { return NextFreePlay() < NetworkTime::Now(); }

void TournamentManager::Initialize(const SFSObject& commonData) {
  auto tournaments = commonData.GetSFSArray("tournament_array").Map([](const SFSObject& data) {
    return std::make_shared<Tournament>(data);
  });

  // Tournaments missing from the new data must no longer be found by id.
  Registry().tournamentMap.clear();
  for (const TournamentPtr& tournament : tournaments) {
    Registry().tournamentMap[tournament->id] = tournament;
    if (tournament->AvailableInNearFuture()) QueueDownloads(*tournament);
  }
  // The greatest goes first, and equals keep the server's order. The order is that of the moment
  // of loading and isn't renewed as states change.
  std::ranges::stable_sort(tournaments,
                           [](const auto& a, const auto& b) { return std::is_gt(a->CompareTo(*b)); });
  Registry().tournaments = std::move(tournaments);
}

// The list is copied, so a caller can reorder it without changing the registry.
std::vector<TournamentPtr> TournamentManager::Tournaments() { return Registry().tournaments; }

TournamentPtr TournamentManager::GetTournament(int id) { return Registry().tournamentMap.value(id); }

void TournamentManager::RegisterGame(int tournamentId, IGamePtr game) {
  // A later game for the same tournament replaces the earlier one.
  Registry().tournamentGameMap[tournamentId] = std::move(game);
}

IGamePtr TournamentManager::GetGame(int tournamentId) {
  return Registry().tournamentGameMap.value(tournamentId);
}

void TournamentManager::SetUserTournamentFreePlay(const std::vector<UserTournamentFreePlay>& records) {
  // A full set replaces all records, while the overload for a single record touches only its own
  // tournament.
  Registry().userTournamentFreePlays.clear();
  for (const UserTournamentFreePlay& record : records) SetUserTournamentFreePlay(record);
}

void TournamentManager::SetUserTournamentFreePlay(const UserTournamentFreePlay& record) {
  Registry().userTournamentFreePlays[record.tournamentId] = record;
}

std::optional<UserTournamentFreePlay> TournamentManager::GetUserTournamentFreePlayed(int tournamentId) {
  const auto& records = Registry().userTournamentFreePlays;
  if (!records.contains(tournamentId)) return std::nullopt;
  return records.value(tournamentId);
}
