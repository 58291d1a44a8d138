/*
 * Reads a round from the server's record and answers questions about how far it has come.
 */
#include "dice/rules/Round.h"

#include <algorithm>

#include "platform/runtime/Errors.h"

Round Round::Create(const SFSObject& roundObject) {
  Round round;
  round.index = roundObject.GetInt("index");
  round.dices = roundObject.GetSFSArray("dices").Map(&Dice::Create);
  round.score = roundObject.FindInt("score");
  // An unscored round never counts as rolled, whatever the record says.
  round.rolled = round.score.has_value() && roundObject.GetBool("rolled");
  round.resetRound = roundObject.GetInt("reset_round");
  round.untumbik = roundObject.GetInt("untumbik");
  round.extraDice = roundObject.GetInt("extra_dice");
  round.extraDicePending = roundObject.GetBool("extra_dice_pending");
  round.timeout = roundObject.GetInt("timeout");
  round.hotDice = roundObject.GetInt("hot_dice");
  round.justTumbiked = roundObject.GetBool("untumbik_used");
  return round;
}

int Round::RollIndex() const {
  if (dices.empty()) throw Failure(QString("Round %1 has no dice").arg(index));
  // Dice set aside keep older numbers, so the highest is the latest roll: 0, 2, 1 gives 2.
  return std::ranges::max(dices, {}, &Dice::rollIndex).rollIndex;
}

// The score is tested first, so an unscored round without dice does not reach the throw in
// RollIndex.
bool Round::IsNew() const { return !score || (*score == 0 && RollIndex() == 0); }
