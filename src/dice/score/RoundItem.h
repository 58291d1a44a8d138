#pragma once

#include "dice/rules/Round.h"
#include "dice/score/RoundItemMultiplierEffect.h"
#include "platform/ui/Label.h"

// One round's cell on the score panel.
class RoundItem : public Component {
  Q_OBJECT
  TEMPLATED(RoundItem)

 public:
  VALUE(int, roundNumber, 1)
  REF(Label, numberText)
  REF(Label, scoreText)
  REFS(QQuickItem, highlights)
  REF(QQuickItem, resetRoundObject)
  REF(QQuickItem, untumbikObject)
  REF(QQuickItem, extraDiceObject)
  REF(QQuickItem, timeoutIcon)
  REF(QQuickItem, tumbikBackground)
  REF(QQuickItem, playedBackground)
  // Holds the multiplier.
  REF(QQuickItem, roundNumberLabel)
  OPTIONAL_REF(RoundItemMultiplierEffect, multiplierEffect)
  REF(QQuickItem, currentRoundMultiplierArrowHolder)

  // Shows a finished round.
  void Initialize(const Round& round);

  void SetScore(int newScore);
  // Applies a change of the rows' points, and a bonus, times the multiplier.
  void ChangeScore(int oldScore, int newScore, int hotdiceBonus);
  void SetInitializeScore(int currentScore) { SetScore(currentScore * EffectiveMultiplier()); }
  void PlayMultiplierEffect(int totalScore);

  void SetCurrent(bool value);
  void Highlight(bool current);
  void ShowTumbikBackground() { tumbikBackground->setVisible(true); }
  void HideTumbikBackground() { tumbikBackground->setVisible(false); }
  void ShowPlayedBackground() { playedBackground->setVisible(true); }

  void SetResetRound();
  void SetExtraDice();
  // The icon and the flag are apart: a ladder game allows more untumbiks after the first.
  void SetUntumbik() { untumbikObject->setVisible(true); }
  void SetUntumbikBool() { untumbik = true; }
  void IncreaseUntumbikCount();
  void InitilizeUnTumbikCount(int count) { untumbikCount = count; }
  void ClearUntumbikCount() { untumbikCount = 0; }
  void SetTimeout(bool isTimeout);

  void SetMultiplier(int value) { multiplier = value; }
  void SetMultiplierState(int value, QQuickItem* scrollViewHolder);
  void SetUnMultiplierState();
  void DisableRoundLable() { roundNumberLabel->setVisible(false); }

  int score = 0;
  // 0 for none.
  int multiplier = 1;
  // Used up in this round.
  bool resetRound = false;
  bool untumbik = false;
  bool extraDice = false;
  bool timeout = false;
  int untumbikCount = 0;

  // With the old and the new score.
  Event<int, int> ScoreChange;

 private:
  int EffectiveMultiplier() const { return std::max(multiplier, 1); }
  void ShowOutcome(bool lost);

  int lastTotalScore = 0;
};
