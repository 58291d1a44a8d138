#pragma once

#include "standin/core/Extension.h"

namespace standin {

// Wins in a row in the free match. The streaks of the catalogue follow one another in a ring.
class WinStreakExtension : public Extension {
 public:
  explicit WinStreakExtension(StandIn& standIn);

  // Each gives the streak's fields of the "GameFinished" reply. A win that reaches the goal pays at once.
  SFSObject CountWin(Player& player);
  SFSObject CountLoss(Player& player);
  SFSObject Fields(Player& player) const;

  void SetWins(Player& player, int wins) { State(player).PutInt("wins", wins); }

 private:
  SFSObject Streak(Player& player) const;
};

}  // namespace standin
