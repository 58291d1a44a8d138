/*
 * Switches a score box between showing a number or "?", being transparent, and being invisible.
 */
#include "dice/board/RuleScoreBox.h"

void RuleScoreBox::Set(int score) {
  setVisible(true);
  setOpacity(1);
  scores = score > 0;
  scoreText = score > 0 ? QString::number(score) : "?";
}

void RuleScoreBox::Hide() {
  setVisible(true);
  setOpacity(0);
}

void RuleScoreBox::Disable() { setVisible(false); }
