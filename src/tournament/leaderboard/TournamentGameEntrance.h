#pragma once

#include <optional>

#include "app/games/IGame.h"

struct LeaderboardUser;
class Tournament;

// Takes the player from a leaderboard into its tournament's game. Each mode enters in its own way and the
// modes build on the tournaments, so this is defined where the app is put together.
void EnterTournamentGame(const Tournament& tournament, const IGamePtr& game, bool newGame, bool resume,
                         const std::optional<LeaderboardUser>& player);
