/*
 * Gives a scene one place to show tumbik and close its effects; hot dice is closed through its own
 * bonus controller.
 */
#pragma once

#include "dice/effects/HotDiceBonusController.h"

// The full-screen effects of a game scene.
class GameEventEffectManager : public Component {
  Q_OBJECT
  TEMPLATED(GameEventEffectManager)

 public:
  REF(HotDiceBonusController, hotDiceBonusController)
  REF(AnimatedEffect, tumbikEffect)

  AnimatedEffect* ShowTumbik(bool closeOnClick, bool withMessage);
  void CloseHotDice() { hotDiceBonusController->Close(); }
  void CloseAllEffects();
};
