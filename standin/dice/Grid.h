#pragma once

#include "platform/sfs/SFSObject.h"

namespace standin {

// The boxes of a dice-grid run with their combos and bombs, by the server's own account.
class Grid {
 public:
  static constexpr int unplayed = -1;

  struct Box {
    int Score() const { return scores[layer]; }

    std::vector<int> diceNeeded;  // by layer, as are the scores
    std::vector<int> scores;
    int layer = 0;
  };

  // `entry` is a row of "dice_grid_game_array". Without `playedScores` no box has been played.
  Grid(const SFSObject& entry, std::vector<SFSObject> modifiers, const SFSArray& playedScores = {});

  bool IsOpen(int index) const;
  bool IsComplete() const;
  int Multiplier(int index) const;
  // Steps every combo and sets off the box's bomb. A score of 0 leaves the box open, for after a revive.
  void Bank(int index, int score);

  SFSArray PlayedScores() const;
  SFSArray RuleModifiers() const;

  std::vector<Box> boxes;

 private:
  void Explode(int index);

  int columns;
  std::vector<SFSObject> modifiers;  // rows of "dice_grid_modifiers"
};

}  // namespace standin
