/*
 * Reads a die from the server's record and reveals its next face. The tutorial takes that face
 * from the plain field, other games decipher it from nve.
 */
#include "dice/rules/Dice.h"

#include "app/localdata/TutorialSwitch.h"
#include "dice/rules/DeCryptorManager.h"
#include "dice/rules/Rule.h"
#include "platform/runtime/Errors.h"

Dice Dice::Create(const SFSObject& diceObject) {
  Dice dice;
  dice.index = diceObject.GetInt("index");
  dice.value = diceObject.GetInt("value");
  dice.rollIndex = diceObject.GetInt("roll_index");
  dice.played = diceObject.GetBool("played");
  dice.nve = diceObject.FindUtfString("nve");
  dice.nextValue = diceObject.GetInt("next_value");
  return dice;
}

Dice& Dice::Next() {
  NextVal();
  ++rollIndex;
  return *this;
}

Dice& Dice::NextVal() {
  const bool scripted = TutorialSwitch::Enabled();
  const int revealed = scripted ? Require(nextValue, "the die's next value") : GetNextValue();
  // Checked before anything is assigned, so a bad face leaves the die as it was.
  Rule::CheckFace(revealed);
  value = revealed;
  // A next value serves one roll. Once it is used up, the die needs new server data before it can
  // be revealed again.
  if (scripted) {
    nextValue.reset();
  } else {
    nve.reset();
  }
  return *this;
}

int Dice::GetNextValue() const { return DeCryptorManager::Decrypt(Require(nve, "the die's nve")); }

QString Dice::ToString() const {
  return QString("(%1,%2,%3,%4)")
      .arg(QString::number(index), QString::number(value), nve.value_or(""), QString::number(rollIndex));
}

void Dice::FillSFSObject(SFSObject& sfsObject) const {
  sfsObject.PutInt("index", index).PutInt("value", value);
}
