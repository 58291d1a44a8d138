#pragma once

#include "platform/runtime/Animator.h"
#include "platform/ui/Burst.h"
#include "platform/ui/Label.h"

// The round in play: its points, the dice that count, and the power-ups that it has used.
class PlayerGridRoundItem : public Component {
  Q_OBJECT
  TEMPLATED(PlayerGridRoundItem)

 public:
  REF(Label, scoreText)
  REF(Label, diceCountText)
  REF(Burst, hotDiceBonusClaimParticle)
  REF(Animator, claimHotDiceAnimator)
  STATE(bool, resetRound, false)
  STATE(bool, extraDice, false)
  STATE(bool, untumbikMark, false)

  // `points` are without the hot-dice bonus, which the panel adds itself.
  void UpdateDice(int points, int diceCount);
  void SetResetRound(bool enable) { resetRound = enable; }
  void SetExtraDice(bool enable) { extraDice = enable; }
  void SetUntumbik(bool enable) { untumbikMark = enable; }
  void SetUntumbikBool() { untumbik = true; }
  void IncreaseUntumbikCount() { ++untumbikCount; }
  void InitilizeUnTumbikCount(int count) { untumbikCount = count; }
  void ClearUntumbikCount() { untumbikCount = 0; }
  void ClearRound();

  // The round allows no further untumbik.
  bool untumbik = false;
  int untumbikCount = 0;
  int score = 0;

 private:
  void OnCreated() override;
  void AddHotDiceBonus(int bonus);
  void AddBonusToScore();

  int totalHotdicebonusHasGet = 0;
};
