/*
 * Shows the points and dice of the current round, with claimed hot-dice bonuses added in. A bonus
 * counts in the score at once, but the label waits for the claim animation's "AddBonusToScore"
 * moment.
 */
#include "dicegrid/panels/PlayerGridRoundItem.h"

#include "app/sound/SoundManager.h"
#include "dice/effects/HotDiceBonusClaimEvent.h"

void PlayerGridRoundItem::OnCreated() {
  Shared<HotDiceBonusClaimEvent>().OnHotDiceBonusClaimed.Subscribe(this,
                                                                   &PlayerGridRoundItem::AddHotDiceBonus);
  claimHotDiceAnimator->OnMoment("AddBonusToScore", this, &PlayerGridRoundItem::AddBonusToScore);
  ClearRound();
}

void PlayerGridRoundItem::UpdateDice(int points, int diceCount) {
  // Zero points drop the bonuses as well. Otherwise `points` must come without them: 300 points
  // after a bonus of 500 show 800, and a later 0 shows 0.
  if (points == 0) totalHotdicebonusHasGet = 0;
  score = points + totalHotdicebonusHasGet;
  scoreText->text = QString::number(score);
  diceCountText->text = QString::number(diceCount);
}

void PlayerGridRoundItem::ClearRound() {
  UpdateDice(0, 0);
  SetResetRound(false);
  SetExtraDice(false);
  SetUntumbik(false);
  untumbik = false;
}

void PlayerGridRoundItem::AddHotDiceBonus(int bonus) {
  totalHotdicebonusHasGet += bonus;
  score += bonus;
  claimHotDiceAnimator->SetTrigger("show");
}

void PlayerGridRoundItem::AddBonusToScore() {
  hotDiceBonusClaimParticle->Play();
  SoundManager::PlaySingleClip("hotdiceBonusFinish");
  scoreText->text = QString::number(score);
}
