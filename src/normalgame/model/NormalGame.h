#pragma once

#include "app/games/GamePlayData.h"
#include "normalgame/model/CheckPoint.h"
#include "tournament/model/GameEntry.h"

// A single-player run of a fixed number of rounds. Game 0 and tournament 0 are the tutorial's own.
class NormalGame : public GameEntry {
 public:
  NormalGame() = default;
  explicit NormalGame(const SFSObject& data);

  static NormalGamePtr TutorialNormalGame();

  GamePtr GetGame() const override;
  TournamentPtr GetTournament() const override;
  GameType Type() const override { return GameType::normal; }
  QString AnalyticItemTypeName() const override { return "NormalTournaments"; }

  bool HasMultiplier() const { return comboMultiplierStart != 1 || comboMultiplierStep != 0; }

  int comboMultiplierStart = 1;
  // Added with each round.
  int comboMultiplierStep = 0;
  // None in the place of an id that the catalogue lacks.
  std::vector<CheckPointPtr> checkPoints;
};

// The server's normal games.
class NormalGameManager {
 public:
  // After the checkpoints and the tournaments.
  static void Initialize(const SFSObject& commonData);

  static std::vector<NormalGamePtr> NormalGames();
  // Throws for an unknown id.
  static NormalGamePtr GetNormalGame(int id);
};
