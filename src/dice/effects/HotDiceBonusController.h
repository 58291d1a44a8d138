#pragma once

#include "dice/effects/AnimatedEffect.h"
#include "platform/ui/Label.h"

// Works out the bonus of a hot dice, shows it and claims it when the effect lets it fly.
class HotDiceBonusController : public Component {
  Q_OBJECT
  TEMPLATED(HotDiceBonusController)

 public:
  REF(HotDiceEffect, hotDiceEffect)
  REF(Label, hotDiceBonusText)
  REF(QQuickItem, hotDiceProgressionObject)
  STATE(bool, isRivalHotdice, false)

  void Initialize(const std::optional<std::vector<int>>& bonusList);
  // The count is that of the round's earlier hot dice.
  void CalculateBonus(int hotDiceCount);
  AnimatedEffect* ShowHotDice(int hotDiceCount, bool closeOnClick, bool withMessage, bool isRivalHotDice);
  void Close() { hotDiceEffect->Close(); }

  void ClaimHotDiceBonus();
  void PlayHotDiceBonusSFXStart();
  void PlayHotDiceBonusSFXFinish();

 private:
  void OnCreated() override;

  std::vector<int> hotDiceBonusList;
  int hotDiceBonusAmount = 0;
};
