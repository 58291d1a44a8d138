#pragma once

#include "tournament/model/Tournament.h"

// When the player last entered a tournament for free.
struct UserTournamentFreePlay {
  static UserTournamentFreePlay New(const SFSObject& data);

  TournamentPtr GetTournament() const;
  // Both throw unless the tournament has a free-entrance interval.
  Moment NextFreePlay() const;
  bool HasFreeEntrance() const;

  int tournamentId = 0;
  Moment lastFreePlayed;
};

// The server's tournaments, with the game and the last free play of each. An unknown id gives none.
class TournamentManager {
 public:
  // Also queues the download of the art that will soon be shown.
  static void Initialize(const SFSObject& commonData);

  // Running ones first, then those to come, then finished ones.
  static std::vector<TournamentPtr> Tournaments();
  static TournamentPtr GetTournament(int id);

  static void RegisterGame(int tournamentId, IGamePtr game);
  static IGamePtr GetGame(int tournamentId);

  // The list replaces all records, a single record only its own.
  static void SetUserTournamentFreePlay(const std::vector<UserTournamentFreePlay>& records);
  static void SetUserTournamentFreePlay(const UserTournamentFreePlay& record);
  static std::optional<UserTournamentFreePlay> GetUserTournamentFreePlayed(int tournamentId);
};
