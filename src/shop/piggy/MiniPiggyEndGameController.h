#pragma once

#include "platform/runtime/Animator.h"

// Shows, on a game's end page, the dice that the game has put into the piggy bank.
class MiniPiggyEndGameController : public Component {
  Q_OBJECT
  TEMPLATED(MiniPiggyEndGameController)

 public:
  REF(QQuickItem, diceSpawnParent)
  REF(QQuickItem, diceTarget)
  REF(QQmlComponent, diceTween)
  REF(Animator, animator)
  STATE(int, share, 0)

  void Initialize(int reward);

 private:
  void OnCreated() override;
  Routine Fill();
};
