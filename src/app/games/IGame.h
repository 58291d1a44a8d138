#pragma once

#include "app/games/Game.h"
#include "app/games/GameType.h"

class Tournament;
using TournamentPtr = std::shared_ptr<Tournament>;

// A playable entry of any mode, as menus and price buttons see it.
class IGame {
 public:
  virtual ~IGame() = default;

  virtual int Id() const = 0;
  // The tournament's price if it has one, else the entry's own; none when there is neither.
  virtual ResourceListPtr PlayCost() const = 0;
  virtual GamePtr GetGame() const = 0;
  virtual TournamentPtr GetTournament() const = 0;
  virtual bool HasActiveGame() const = 0;
  bool HasTournament() const { return GetTournament() != nullptr; }
  virtual GameType Type() const = 0;
  virtual QString AnalyticItemTypeName() const = 0;
};

using IGamePtr = std::shared_ptr<IGame>;
