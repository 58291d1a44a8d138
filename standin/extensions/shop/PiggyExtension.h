#pragma once

#include "standin/core/Extension.h"
#include "standin/dice/GameEvents.h"

namespace standin {

// Each player's piggy bank. Every finished game adds to it; a new one follows when it is sold or runs out.
class PiggyExtension : public Extension {
 public:
  explicit PiggyExtension(StandIn& standIn);

  void Start() override;
  void SetDiceCount(Player& player, int count) { Current(player).PutInt("dice_count", count); }

 private:
  SFSObject Rules() const { return catalogue.Row("piggies", 1); }
  SFSObject& Current(Player& player);
  void Renew(Player& player);
  bool HasEnded(const SFSObject& piggy) const;
  bool IsFull(const SFSObject& piggy) const;

  void Answer(Request& request);
  void AddShare(FinishedGame& game);
  void Break(Player& player, int shopItemId);
};

}  // namespace standin
