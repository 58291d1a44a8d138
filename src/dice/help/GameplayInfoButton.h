/*
 * Wires a button to the rules dialog through a virtual method, so a subclass can open something
 * else on a tap.
 */
#pragma once

#include "dice/help/GameRulesDialog.h"

// Opens the scoring rules.
class GameplayInfoButton : public Component {
  Q_OBJECT
  TEMPLATED(GameplayInfoButton)

 public:
  REF(Button, infoButton)

  virtual void OnClickedInfo() { GameRulesDialog::Show(); }

 protected:
  void OnStarted() override { infoButton->Clicked.Subscribe(this, &GameplayInfoButton::OnClickedInfo); }
};
