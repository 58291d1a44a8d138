/*
 * Plays one round of six dice: it checks a move against the rules, then throws dice or ends the
 * round. A die's rollIndex ties it to the throw it came from, and these indices tell the dice on
 * the tray from the sets kept earlier. Faces are fixed before they are shown: Throw turns each
 * thrown die's next face into its value, then DrawAhead draws six new ones. While rolled is false,
 * the values are there but the throw has not been revealed.
 */
#include "standin/dice/DiceRound.h"

#include <algorithm>

#include "standin/core/Refusal.h"

namespace standin {
namespace {

constexpr int diceCount = 6;
constexpr DiceSet allDice = 0b111111;

}  // namespace

// With 700 points, of which 200 are doubtful, and a multiplier of 2, both 1400 and 1000 agree.
bool DiceRound::Outcome::Agrees(int claimed, int multiplier) const {
  return claimed == points * multiplier || claimed == (points - doubtfulBonus) * multiplier;
}

DiceRound::DiceRound(const SFSObject& definition, DiceSource& source)
    : definition(definition), source(&source) {
  // Throw takes the values from the next faces, so these must be drawn first.
  DrawAhead();
  Throw(allDice, 0);
}

DiceRound DiceRound::FromSaved(const SFSObject& definition, DiceSource& source, const SFSObject& saved) {
  DiceRound round;
  round.definition = definition;
  round.source = &source;
  round.index = saved.GetInt("index");
  round.carried = saved.GetInt("score");
  round.rolled = saved.GetBool("rolled");
  round.hotDice = saved.GetInt("hot_dice");
  round.gameHotDice = saved.GetInt("game_hot_dice");
  round.resets = saved.GetInt("reset_round");
  round.untumbiks = saved.GetInt("untumbik");
  round.extraDice = saved.GetInt("extra_dice");
  round.timeouts = saved.GetInt("timeout");
  round.extraDiePending = saved.GetBool("extra_dice_pending");
  round.justUntumbiked = saved.GetBool("untumbik_used");
  round.doubtfulBonus = saved.GetInt("doubtful_bonus");
  const std::vector<int> next = saved.GetIntArray("next_values");
  for (const SFSObject& die : saved.GetSFSArray("dices").Objects()) {
    const int i = die.GetInt("index");
    round.dice.at(i) = {die.GetInt("value"), next.at(i), die.GetInt("roll_index")};
  }
  return round;
}

SFSObject DiceRound::ToSaved() const {
  std::vector<int> next;
  for (const Die& die : dice) next.push_back(die.next);
  // Record() holds the next faces only enciphered, so they are added here in the clear for
  // FromSaved.
  return Record()
      .PutIntArray("next_values", next)
      .PutInt("doubtful_bonus", doubtfulBonus)
      .PutInt("game_hot_dice", gameHotDice);
}

void DiceRound::FirstRoll() {
  RefuseUnless(!rolled, "the dice are already on the tray");
  rolled = true;
  justUntumbiked = false;
}

void DiceRound::Roll(DiceSet again) {
  RequireOpenRoll();
  RefuseUnless(again.any(), "no die is left to roll");
  RefuseUnless(ScoreOfKept(again) > 0, "the dice set aside do not score");
  // A die has been set aside since the hot dice, so the client has counted the bonus by now.
  doubtfulBonus = 0;
  Throw(again, RollIndex() + 1);
}

void DiceRound::HotDiceRoll() {
  RequireOpenRoll();
  const int lastSet = ScoreOfKept({});
  RefuseUnless(lastSet > 0, "not all the dice score");
  // Read before hotDice goes up, so the first hot dice takes entry 0. The points at stake must
  // also be summed before the throw puts all dice back to roll 0.
  doubtfulBonus = HotDiceBonus();
  carried = PointsAtStake() + lastSet + doubtfulBonus;
  ++hotDice;
  Throw(allDice, 0);
}

void DiceRound::Reset() {
  RequireOpenRoll();
  RefuseUnless(resets == 0, "the round was already reset");
  ++resets;
  rolled = false;
  Throw(allDice, 0);
}

void DiceRound::Untumbik() {
  const int limit = definition.GetBool("use_ladder_untumbik") ? definition.GetInt("round_untumbik_limit") : 1;
  RefuseUnless(IsTumbik(), "the roll is no tumbik");
  RefuseUnless(untumbiks < limit, "the round allows no further untumbik");
  ++untumbiks;
  rolled = false;
  justUntumbiked = true;
  // Only the failed dice are thrown again, under the same roll index, so the sets of earlier rolls
  // keep their points.
  Throw(LatestRoll(), RollIndex());
}

void DiceRound::BuyExtraDie() {
  RequireOpenRoll();
  RefuseUnless(extraDice == 0, "the round already had its extra die");
  // Until RollExtraDie clears this, RequireOpenRoll refuses to roll, reset or bank.
  extraDiePending = true;
}

void DiceRound::RollExtraDie(int dieIndex) {
  RefuseUnless(extraDiePending, "no extra die was paid for");
  RefuseUnless(dieIndex >= 0 && dieIndex < diceCount && LatestRoll()[dieIndex],
               "that die is not on the tray");
  extraDiePending = false;
  ++extraDice;
  // Only this die's next face is used up and replaced; the other five stay as they were.
  dice[dieIndex].value = std::exchange(dice[dieIndex].next, source->Roll());
}

DiceRound::Outcome DiceRound::Bank(DiceSet left) const {
  if (IsTumbik()) return {.tumbik = true};
  // Each hot dice stands for six dice set aside. After one hot dice, with four dice in the latest
  // roll, that is 2 * 6 - 4 = 8.
  const int savedBefore = (hotDice + 1) * diceCount - static_cast<int>(LatestRoll().count());
  // The dice thrown by the untumbik are still unrevealed, so the round can end with the points
  // from before them.
  if (justUntumbiked)
    return {.points = PointsAtStake(), .savedDice = savedBefore, .doubtfulBonus = doubtfulBonus};

  RequireOpenRoll();
  const int lastSet = ScoreOfKept(left);
  RefuseUnless(lastSet > 0, "the dice set aside do not score");
  return {.points = PointsAtStake() + lastSet,
          .savedDice = savedBefore + static_cast<int>((LatestRoll() & ~left).count()),
          .hotDice = left.none()};
}

DiceRound DiceRound::Next() const {
  DiceRound next;
  next.definition = definition;
  next.source = source;
  next.index = index + 1;
  next.gameHotDice = gameHotDice;
  // Copied for their next faces, which the throw below turns into the new round's values.
  next.dice = dice;
  next.Throw(allDice, 0);
  return next;
}

std::vector<int> DiceRound::UntumbikPrices() const {
  if (!definition.GetBool("use_ladder_untumbik")) return definition.GetSFSArray("untumbik_cost_ids").Ints();
  const SFSArray rungs = definition.GetSFSArray("ladder_untumbik_cost_ids");
  RefuseUnless(rungs.Size() > 0, "the ladder has no rung");
  // Past the top of the ladder the last rung's prices go on: with 3 rungs, a fourth untumbik costs
  // what the third did.
  return rungs.GetSFSArray(std::min(untumbiks, rungs.Size() - 1)).Ints();
}

DiceSet DiceRound::LatestRoll() const { return OfRoll(RollIndex()); }

Faces DiceRound::FacesOf(DiceSet set) const {
  Faces faces;
  for (int i = 0; i < diceCount; ++i)
    if (set[i]) faces.push_back(dice[i].value);
  return faces;
}

DiceSet DiceRound::BestKeep() const {
  DiceSet best;
  for (unsigned long bits = 1; bits <= allDice.to_ulong(); ++bits) {
    const DiceSet kept = DiceSet(bits) & LatestRoll();
    // A set with a die that does not count scores 0, so it never wins. On a tie the lower mask
    // stays.
    if (ScoreOf(FacesOf(kept)) > ScoreOf(FacesOf(best))) best = kept;
  }
  return best;
}

int DiceRound::PointsAtStake() const {
  int points = carried;
  // Each roll is scored by itself: three 1s kept in three rolls give 300, not 800.
  for (int roll = 0; roll < RollIndex(); ++roll) points += ScoreOf(FacesOf(OfRoll(roll)));
  return points;
}

int DiceRound::HotDiceBonus() const {
  const std::vector<int> bonuses = definition.GetSFSArray("hot_dice_bonus").Ints();
  return bonuses.empty() ? 0 : bonuses[std::min<size_t>(hotDice, bonuses.size() - 1)];
}

// The "score" holds only the carried points, without the sets kept since the last hot dice.
SFSObject DiceRound::Record() const {
  return SFSObject()
      .PutInt("index", index)
      .PutSFSArray("dices", DiceRecords())
      .PutInt("score", carried)
      .PutBool("rolled", rolled)
      .PutInt("hot_dice", hotDice)
      .PutInt("reset_round", resets)
      .PutInt("untumbik", untumbiks)
      .PutInt("extra_dice", extraDice)
      .PutInt("timeout", timeouts)
      .PutBool("extra_dice_pending", extraDiePending)
      .PutBool("untumbik_used", justUntumbiked);
}

SFSArray DiceRound::DiceRecords() const {
  SFSArray records;
  for (int i = 0; i < diceCount; ++i) records.AddSFSObject(DieRecord(i));
  return records;
}

SFSObject DiceRound::DieRecord(int dieIndex) const {
  const Die& die = dice.at(dieIndex);
  return SFSObject()
      .PutInt("index", dieIndex)
      .PutInt("value", die.value)
      .PutInt("roll_index", die.rollIndex)
      .PutBool("played", die.rollIndex < RollIndex())
      .PutUtfString("nve", source->Encipher(die.next));
}

void DiceRound::Throw(DiceSet thrown, int newRollIndex) {
  for (int i = 0; i < diceCount; ++i)
    if (thrown[i]) dice[i] = {.value = dice[i].next, .rollIndex = newRollIndex};
  DrawAhead();
}

void DiceRound::DrawAhead() {
  for (Die& die : dice) die.next = source->Roll();
}

void DiceRound::RequireOpenRoll() const {
  RefuseUnless(rolled, "the dice are still in the cup");
  RefuseUnless(!IsTumbik(), "the roll is a tumbik");
  RefuseUnless(!extraDiePending, "an extra die waits to be picked");
}

int DiceRound::ScoreOfKept(DiceSet left) const {
  RefuseUnless((left & ~LatestRoll()).none(), "a die of an earlier roll is not on the tray");
  return ScoreOf(FacesOf(LatestRoll() & ~left));
}

// The highest index on any die marks the latest roll. This relies on each new roll throwing at
// least one die, which Roll checks.
int DiceRound::RollIndex() const { return std::ranges::max(dice, {}, &Die::rollIndex).rollIndex; }

DiceSet DiceRound::OfRoll(int rollIndex) const {
  DiceSet set;
  for (int i = 0; i < diceCount; ++i) set[i] = dice[i].rollIndex == rollIndex;
  return set;
}

}  // namespace standin
