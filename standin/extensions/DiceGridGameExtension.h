#pragma once

#include "standin/dice/DiceExtension.h"
#include "standin/dice/Grid.h"

namespace standin {

class TournamentExtension;

// The board of boxes. A player has at most one unfinished run in each tournament.
class DiceGridGameExtension : public DiceExtension {
 public:
  struct Run {
    int TournamentId() const { return entry.GetInt("tournament_id"); }
    // As the client reads it.
    SFSObject Record() const;

    int id = 0;
    SFSObject entry;  // its row of "dice_grid_game_array"
    Grid grid;
    DiceRound round;
    SFSArray closedRounds = {};
    int score = 0;
    int revives = 0;
    bool lost = false;  // the round banked nothing: only a revive goes on from here
  };

  explicit DiceGridGameExtension(StandIn& standIn);

  // Throws Refusal when the player has no unfinished run there.
  Run Load(Player& player, int tournamentId) const;

 private:
  void GetUserDiceGridGame(Request& request);
  void OnMove(Request& request) override;
  void Bank(Request& request);
  void Revive(Request& request);
  void GiveUp(Request& request) { Finish(request, RunOf(request), false); }

  Run Begin(Player& player, int tournamentId);
  Run RunOf(const Request& request) const;
  Run LiveRunOf(const Request& request) const;
  void OpenNextRound(Request& request, Run& run, int banked);
  void Finish(Request& request, const Run& run, bool won);
  void Save(Player& player, const Run& run);
  SFSObject Entry(int tournamentId) const;
  TournamentExtension& Tournaments() const;
};

}  // namespace standin
