#pragma once

#include "standin/dice/DiceExtension.h"

namespace standin {

class TournamentExtension;

// The single-player run of rounds. A player has at most one unfinished game in each tournament.
class NormalGameExtension : public DiceExtension {
 public:
  struct Game {
    int TotalScore() const;
    int Multiplier() const;

    int id = 0;
    SFSObject entry;  // its row of "normal_game_array"
    SFSArray closedRounds;
    DiceRound round;
    bool hadTumbik = false;
  };

  explicit NormalGameExtension(StandIn& standIn);

  // Throws Refusal when the player has no unfinished game there.
  Game Load(Player& player, int tournamentId) const;

 private:
  void GetUserGame(Request& request);
  void OnMove(Request& request) override;
  void Bank(Request& request);

  Game Begin(Player& player, int tournamentId);
  void PayCheckPoints(Player& player, const Game& game, int totalBefore);
  void Finish(Request& request, const Game& game);
  void Save(Player& player, const Game& game);
  SFSObject Entry(int tournamentId) const;
  SFSObject Definition(const SFSObject& entry) const;
  TournamentExtension& Tournaments() const;
};

}  // namespace standin
