#pragma once

#include "platform/runtime/Component.h"

// Shows what one die, or one group of dice, of the current row is worth.
class RuleScoreBox : public Component {
  Q_OBJECT
  TEMPLATED(RuleScoreBox)

 public:
  STATE(QString, scoreText, {})
  STATE(bool, scores, false)
  // How many dice it stands for.
  STATE(int, span, 1)

  void Set(int score);
  // Keeps its place in the strip.
  void Hide();
  // Gives its place up.
  void Disable();
};
