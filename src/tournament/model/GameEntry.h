#pragma once

#include "foundation/containers/Map.h"
#include "tournament/model/TournamentManager.h"

// What the catalogue entries of all three modes have in common.
class GameEntry : public IGame {
 public:
  int Id() const override { return id; }
  ResourceListPtr PlayCost() const override;
  GamePtr GetGame() const override;
  TournamentPtr GetTournament() const override;
  // The catalogue never says so: a game to resume comes with the leaderboard.
  bool HasActiveGame() const override { return false; }

  int id = 0;
  int gameId = 0;
  std::optional<int> tournamentId;
  // Counts only where the tournament has no price.
  std::optional<int> playCostId;

 protected:
  GameEntry() = default;
  explicit GameEntry(const SFSObject& data);
};

// The entries of one mode, in the server's order and by id.
template <class Entry>
struct GameEntries {
  // Also binds each entry to its tournament.
  void Replace(std::vector<std::shared_ptr<Entry>> entries) {
    all = std::move(entries);
    byId.Fill(all, &Entry::id);
    for (const auto& entry : all) {
      if (entry->tournamentId) TournamentManager::RegisterGame(*entry->tournamentId, entry);
    }
  }

  std::vector<std::shared_ptr<Entry>> all;
  Map<int, std::shared_ptr<Entry>> byId;
};
