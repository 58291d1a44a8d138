#pragma once

#include <QString>
#include <optional>

#include "app/link/SFSSerializable.h"

// One die as the server sends it: its face, and the face that its next roll will show.
struct Dice : SFSSerializable {
  static Dice Create(const SFSObject& diceObject);

  void UpdateValue(const Dice& newDice) { *this = newDice; }
  void SetRollIndex(int roll) { rollIndex = roll; }

  // Both reveal the next value, and only Next counts a roll. When they throw, the die is unchanged.
  Dice& Next();
  Dice& NextVal();
  int GetNextValue() const;
  bool NveHasValue() const { return nve && !nve->isEmpty(); }

  int CompareTo(const Dice& other) const { return value - other.value; }
  QString ToString() const;

  int index = 0;
  int value = 1;
  // The roll of this turn in which the die was last thrown.
  int rollIndex = 0;
  bool played = false;
  // The next value, enciphered.
  std::optional<QString> nve;
  // The next value in plain, for the tutorial.
  std::optional<int> nextValue;

 protected:
  void FillSFSObject(SFSObject& sfsObject) const override;
};

inline int FaceOf(const Dice& dice) { return dice.value; }
