#pragma once

#include "standin/core/Extension.h"

namespace standin {

// Counts a player's hot dice towards the catalogue's goals, which follow one another in a circle.
class HotDiceProgressionExtension : public Extension {
 public:
  explicit HotDiceProgressionExtension(StandIn& standIn);

  void Start() override;
  void CountHotDice(Player& player);

 private:
  SFSObject Progression(Player& player) const;
  void ClaimRewards(Request& request);
};

}  // namespace standin
