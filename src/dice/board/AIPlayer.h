#pragma once

#include "dice/board/DiceBoardController.h"
#include "dice/effects/AnimatedEffect.h"

// For demonstrations: sets aside every die that may be kept. Somebody else rolls and banks.
class AIPlayer : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(AnimatedEffect, tumbikEffect)
  REF(AnimatedEffect, hotDiceEffect)
  REF(DiceBoardController, diceBoard)

  Q_INVOKABLE void StartPlayRound() { PlayRound(); }

 private:
  Task PlayRound();
};
