/*
 * Reads the fields that the entries of every mode share, and looks up the game and the tournament
 * by id at each call instead of holding them.
 */
#include "tournament/model/GameEntry.h"

GameEntry::GameEntry(const SFSObject& data)
    : id(data.GetInt("id")),
      gameId(data.GetInt("game_id")),
      tournamentId(data.FindInt("tournament_id")),
      playCostId(data.FindInt("play_cost_id")) {}

ResourceListPtr GameEntry::PlayCost() const {
  const TournamentPtr tournament = GetTournament();
  if (tournament && tournament->playCostId) return tournament->PlayCost();
  return ResourceManager::GetOptionalResourceList(playCostId);
}

GamePtr GameEntry::GetGame() const { return GameDataManager::GetGameData(gameId); }

TournamentPtr GameEntry::GetTournament() const {
  // Null for an entry without a tournament.
  return tournamentId ? TournamentManager::GetTournament(*tournamentId) : nullptr;
}
