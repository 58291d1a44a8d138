#pragma once

#include "dice/board/DiceItem.h"

// The cup that holds the dice before a roll, and shakes them.
class CupController : public Component {
  Q_OBJECT
  TEMPLATED(CupController)

 public:
  REF(QQuickItem, diceHolder)
  REF(Button, button)
  REF(Animator, animator)
  // Shades the cup while it is disabled.
  REF(QQuickItem, blockObject)
  // The glow that invites a roll.
  REF(QQuickItem, hotDiceObject)
  REF(QQuickItem, hotDiceParticle)
  // The built-in skin shows until one is set.
  STATE(QUrl, texture, {})

  const DiceItems& Dices() const { return dices; }
  void AddDice(DiceItem* diceItem);
  void CollectDices(const DiceItems& diceItems);
  // Forgets the dice and leaves them where they are.
  void Clear() { dices.clear(); }

  void SetEnable(bool enabled);
  bool IsEnabled() const { return button->interactable; }
  // Shakes the cup, and leaves it disabled.
  Task RollAction();
  // Ends a shake without a throw; whatever waits for it ends too.
  void StopShaking();

  void SetCover(const QUrl& cover) { texture = cover; }
  void ActivateHint(bool isOn, double delay = 0);
  void ActivateHotDiceParticle(bool isOn) { hotDiceParticle->setVisible(isOn); }

  Event<> Clicked;
  Event<> DisabledClicked;

 protected:
  void OnCreated() override;

 private:
  Task Shake();

  DiceItems dices;
  Tweener hintTween;
  Task shaking;
};
