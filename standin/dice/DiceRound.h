#pragma once

#include <array>
#include <bitset>

#include "platform/sfs/SFSObject.h"
#include "standin/core/DiceSource.h"
#include "standin/dice/Scorer.h"

namespace standin {

// Bit i stands for die i, as in "dice_indices".
using DiceSet = std::bitset<6>;

// One seat's round. A move that the rules forbid throws Refusal and changes nothing.
//
// The dice are drawn a throw of six ahead, face i for die i. Every roll shows the next throw on the dice that
// it rolls, so a script is a list of throws. An extra die takes its face from the coming throw, and one more
// face is drawn in its place.
class DiceRound {
 public:
  // What a bank ends the round with. The points know nothing of multipliers.
  struct Outcome {
    int points = 0;
    int savedDice = 0;  // set aside in the whole round
    bool tumbik = false;
    bool hotDice = false;
    // Part of the points. A client adds a hot-dice bonus with the next die that it sets aside, so it may
    // not have counted this one.
    int doubtfulBonus = 0;

    bool Agrees(int claimed, int multiplier = 1) const;
  };

  DiceRound() = default;
  // The first round of a game. `definition` is a row of "game_array".
  DiceRound(const SFSObject& definition, DiceSource& source);
  static DiceRound FromSaved(const SFSObject& definition, DiceSource& source, const SFSObject& saved);
  SFSObject ToSaved() const;

  void FirstRoll();
  // `again` are the dice left on the tray; the others of the latest roll are set aside.
  void Roll(DiceSet again);
  void HotDiceRoll();
  void Reset();
  void Untumbik();
  void BuyExtraDie();
  void RollExtraDie(int dieIndex);
  // `left` are the dice left on the tray.
  Outcome Bank(DiceSet left) const;
  // The round after this one, whose first roll is the coming throw.
  DiceRound Next() const;

  // The ids of the price lists for an untumbik now.
  std::vector<int> UntumbikPrices() const;
  DiceSet LatestRoll() const;
  Faces FacesOf(DiceSet set) const;
  bool IsTumbik() const { return rolled && !HasScore(FacesOf(LatestRoll())); }
  // The part of the latest roll that scores most; none in a tumbik.
  DiceSet BestKeep() const;
  // The points before the latest roll, which a tumbik would lose.
  int PointsAtStake() const;
  // What the next hot dice adds.
  int HotDiceBonus() const;

  // Wire records, with the next values enciphered afresh. A closed round carries what was banked.
  SFSObject Record() const;
  SFSObject ClosedRecord(int score) const { return Record().PutInt("score", score); }
  SFSArray DiceRecords() const;
  SFSObject DieRecord(int dieIndex) const;

  SFSObject definition;
  int index = 0;
  bool rolled = false;
  int hotDice = 0;
  int gameHotDice = 0;  // in this round and the earlier ones of its game
  int resets = 0;
  int untumbiks = 0;
  int extraDice = 0;
  int timeouts = 0;
  bool extraDiePending = false;
  bool justUntumbiked = false;

 private:
  struct Die {
    int value = 0;
    int next = 0;
    int rollIndex = 0;
  };

  void Throw(DiceSet thrown, int newRollIndex);
  void DrawAhead();
  void RequireOpenRoll() const;
  int ScoreOfKept(DiceSet left) const;
  int RollIndex() const;
  DiceSet OfRoll(int rollIndex) const;

  DiceSource* source = nullptr;
  std::array<Die, 6> dice;
  int carried = 0;  // the points of the sets that ended in hot dice, bonuses included
  int doubtfulBonus = 0;
};

}  // namespace standin
