#pragma once

#include "standin/core/Extension.h"
#include "standin/dice/DiceRound.h"

namespace standin {

// Base of the game modes: the dice commands that all of them answer alike.
class DiceExtension : public Extension {
 protected:
  // Sends every dice command but "Bank" to OnMove.
  DiceExtension(StandIn& standIn, const QString& name);

  // Finds the player's round, calls PlayMove and keeps the result.
  virtual void OnMove(Request& request) = 0;

  // Makes the move, charges its price and fills in the reply.
  void PlayMove(Request& request, DiceRound& round);
  // What the "Bank" request ends the round with.
  DiceRound::Outcome PlayBank(Request& request, DiceRound& round);
  // Tells the other features, and gives the reply's "piggy_reward".
  int FinishGame(Player& player, int score);

 private:
  void CountHotDice(Player& player, DiceRound& round);
};

}  // namespace standin
