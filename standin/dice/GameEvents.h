#pragma once

#include "platform/runtime/Event.h"

namespace standin {

class Player;

struct FinishedGame {
  Player& player;
  int score = 0;
  int piggyReward = 0;  // set by whoever keeps the piggy bank
};

// What happens in any mode, for the features that grow with play.
struct GameEvents {
  Event<Player&> HotDice;
  Event<FinishedGame&> Finished;
};

}  // namespace standin
