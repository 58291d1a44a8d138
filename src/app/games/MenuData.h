#pragma once

#include "app/games/IGame.h"
#include "platform/runtime/Shared.h"

// Tells the menu scene which tournament's leaderboard to open, if any.
class MenuData {
 public:
  static void Set(TournamentPtr tournament) { Shared<MenuData>().tournament = std::move(tournament); }
  static TournamentPtr GetTournament() { return Shared<MenuData>().tournament; }

 private:
  TournamentPtr tournament;
};
