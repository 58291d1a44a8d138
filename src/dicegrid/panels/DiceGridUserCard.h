/*
 * Writes a player's total either at once or in time with an animation, where SetScoreWithEffect
 * stores it and the "UpdateScore" moment puts it on the label.
 */
#pragma once

#include "app/player/UserCard.h"
#include "platform/runtime/Animator.h"

// A player's picture, name and total in one line.
class DiceGridUserCard : public UserCard {
  Q_OBJECT
  TEMPLATED(DiceGridUserCard)

 public:
  REF(Animator, animator)

  void SetScore(int total) { scoreText->text = QString::number(total); }
  void SetScoreWithEffect(int total) {
    score = total;
    animator->SetTrigger("show");
  }

 private:
  void OnCreated() override { animator->OnMoment("UpdateScore", this, &DiceGridUserCard::UpdateScore); }
  void UpdateScore() { SetScore(score); }

  // The total waiting for the animation; SetScore does not change it.
  int score = 0;
};
