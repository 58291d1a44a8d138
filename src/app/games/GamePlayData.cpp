/*
 * Keeps the hand-over in one shared record that the setters write and the getters read. Each mode
 * has its own slot, and setting one leaves the others as they were. The newGame flag is common to
 * normal and dice grid games, so it describes the later of their hand-overs.
 */
#include "app/games/GamePlayData.h"

#include "app/localdata/LocalData.h"
#include "platform/runtime/Shared.h"

namespace {

struct ChosenGame {
  bool newGame = false;
  NormalGamePtr normalGame;
  RealtimeGamePtr realtimeGame;
  DiceGridGamePtr diceGridGame;
};

ChosenGame& Chosen() { return Shared<ChosenGame>(); }

}  // namespace

void GamePlayData::SetNormalGameData(NormalGamePtr normalGame, bool newGame) {
  Chosen().normalGame = std::move(normalGame);
  Chosen().newGame = newGame;
}

void GamePlayData::SetDiceGridGameData(DiceGridGamePtr diceGridGame, bool newGame) {
  Chosen().diceGridGame = std::move(diceGridGame);
  Chosen().newGame = newGame;
}

// Does not touch newGame, which keeps its value from the last normal or dice grid hand-over.
void GamePlayData::SetRealtimeGameData(RealtimeGamePtr realtimeGame) {
  Chosen().realtimeGame = std::move(realtimeGame);
}

bool GamePlayData::NewGame() { return Chosen().newGame; }

// Null until the first hand-over of this mode, like the two getters below.
NormalGamePtr GamePlayData::GetNormalGame() { return Chosen().normalGame; }

RealtimeGamePtr GamePlayData::GetRealtimeGame() { return Chosen().realtimeGame; }

DiceGridGamePtr GamePlayData::GetDiceGridGame() { return Chosen().diceGridGame; }

bool GamePlayData::HintEnabled() { return LocalData::Map().GetBool(HINT_KEY); }
