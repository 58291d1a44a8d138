#pragma once

#include "dice/powerups/LadderUntumbik.h"
#include "dice/powerups/PowerUp.h"

// The three power-up buttons and the ladder offer. Each event carries the price to pay, or none.
class PowerUpManager : public Component {
  Q_OBJECT
  TEMPLATED(PowerUpManager)

 public:
  REF(PowerUp, resetRoundPowerUp)
  REF(PowerUp, untumbikPowerUp)
  REF(PowerUp, extraDicePowerUp)

  void Initialize(User& user, const GamePtr& game);

  void ToggleResetRound(bool enable) { resetRoundPowerUp->SetEnable(enable); }
  void ToggleUntumbik(bool enable) { untumbikPowerUp->SetEnable(enable); }
  void ToggleExtraDice(bool enable) { extraDicePowerUp->SetEnable(enable); }

  void PlayResetRoundEffect() { resetRoundPowerUp->PlayEffect(); }
  void PlayUntumbikEffect() { untumbikPowerUp->PlayEffect(); }
  void PlayExtraDiceEffect() { extraDicePowerUp->PlayEffect(); }
  void StopExtraDiceEffect() { extraDicePowerUp->StopEffect(); }

  // Opens the ladder offer; false when it has no price to offer.
  bool SetLadderUntumbikData(const GamePtr& game, int score, int untumbik, int roundIndex, int multiplier) {
    return ladderUntumbikPowerUp.InjectNeededData(game, score, untumbik, roundIndex, multiplier);
  }
  // The offer holds the player's choice back until the seat says that it can take one.
  void SetChoiceGate(std::function<bool()> isOpen) { ladderUntumbikPowerUp.choiceGate = std::move(isOpen); }

  Event<ResourceListPtr> ResetRoundClicked;
  Event<ResourceListPtr> UntumbikClicked;
  Event<ResourceListPtr> ExtraDiceClicked;
  Event<ResourceListPtr> LadderUntumbikClicked;
  Event<> LadderBankClicked;

 private:
  void OnCreated() override;

  LadderUntumbik ladderUntumbikPowerUp;
};
