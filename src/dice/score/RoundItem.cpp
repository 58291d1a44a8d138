/*
 * Keeps one round's score in step with its label, backgrounds and power-up icons. SetScore stores
 * the number, writes it out and tells ScoreChange listeners; ChangeScore applies the multiplier on
 * top of it, and ShowOutcome then decides whether a zero reads as a lost round.
 */
#include "dice/score/RoundItem.h"

#include "platform/runtime/Log.h"

void RoundItem::Initialize(const Round& round) {
  SetScore(round.score.value_or(0));
  // Has to follow SetScore, which would write the number over the lost text. A round without a
  // score counts as 0 and so shows as lost.
  ShowOutcome(score == 0);
  if (round.resetRound > 0) SetResetRound();
  if (round.untumbik > 0) SetUntumbik();
  if (round.extraDice > 0) SetExtraDice();
  if (round.timeout > 0) SetTimeout(true);
}

void RoundItem::SetScore(int newScore) {
  const int oldScore = std::exchange(score, newScore);
  scoreText->text = QString::number(score);
  ScoreChange.Raise(oldScore, newScore);
}

void RoundItem::ChangeScore(int oldScore, int newScore, int hotdiceBonus) {
  // Only the difference is multiplied: a score of 10 with multiplier 2, rows going from 3 to 5 and
  // a bonus of 1 gives 10 + 2 * (5 + 1 - 3) = 16.
  const int changed = score + EffectiveMultiplier() * (newScore + hotdiceBonus - oldScore);
  SetScore(changed);
  PlayMultiplierEffect(changed);
  // Stored after the effect, which compares the new score with the previous one to see whether it
  // rose.
  lastTotalScore = changed;
}

void RoundItem::PlayMultiplierEffect(int totalScore) {
  if (multiplierEffect && multiplier >= 1 && totalScore >= 1 && totalScore > lastTotalScore)
    multiplierEffect->MoveUp(multiplier);
}

void RoundItem::SetCurrent(bool value) {
  Highlight(value);
  // A zero in the current round is not a loss yet; it becomes one when the round stops being
  // current.
  ShowOutcome(score == 0 && !value);
}

void RoundItem::Highlight(bool current) {
  for (QQuickItem* highlight : highlights) highlight->setVisible(current);
}

void RoundItem::ShowOutcome(bool lost) {
  if (lost) {
    scoreText->text = "Dornel";
    ShowTumbikBackground();
  } else {
    scoreText->text = QString::number(score);
    HideTumbikBackground();
    ShowPlayedBackground();
  }
}

void RoundItem::SetResetRound() {
  resetRound = true;
  resetRoundObject->setVisible(true);
}

void RoundItem::SetExtraDice() {
  extraDice = true;
  extraDiceObject->setVisible(true);
}

void RoundItem::IncreaseUntumbikCount() { Log::Info(QString("untumbikCount is %1").arg(++untumbikCount)); }

void RoundItem::SetTimeout(bool isTimeout) {
  timeoutIcon->setVisible(isTimeout);
  timeout = isTimeout;
  SetScore(0);
}

void RoundItem::SetMultiplierState(int value, QQuickItem* scrollViewHolder) {
  numberText->text = QString("%1x").arg(value);
  if (multiplierEffect) multiplierEffect->SetScrollViewHolder(scrollViewHolder);
  currentRoundMultiplierArrowHolder->setVisible(true);
}

void RoundItem::SetUnMultiplierState() {
  DisableRoundLable();
  currentRoundMultiplierArrowHolder->setVisible(false);
}
