/*
 * Starts the tumbik effect with its sound and hands it back to the caller, or closes both effects
 * together.
 */
#include "dice/effects/GameEventEffectManager.h"

#include "app/sound/SoundManager.h"

AnimatedEffect* GameEventEffectManager::ShowTumbik(bool closeOnClick, bool withMessage) {
  SoundManager::PlaySingleClip("tumbik");
  tumbikEffect->Show(closeOnClick, withMessage);
  return tumbikEffect;
}

void GameEventEffectManager::CloseAllEffects() {
  CloseHotDice();
  tumbikEffect->Close();
}
