/*
 * Holds the dice, passes on the button's taps and drives the shake, its sounds and the hint glow.
 * RollAction keeps the shake's task so that StopShaking can cancel it midway.
 */
#include "dice/board/CupController.h"

#include "app/sound/SoundManager.h"
#include "platform/runtime/Wait.h"

void CupController::OnCreated() {
  button->Clicked.Subscribe(this, [this] { Clicked.Raise(); });
  button->DisabledClicked.Subscribe(this, [this] { DisabledClicked.Raise(); });
  SetEnable(false);
}

void CupController::AddDice(DiceItem* diceItem) {
  diceItem->SetParent(diceHolder);
  diceItem->ResetHint();
  // A die already in the cup is not listed twice.
  if (!Contains(dices, diceItem)) dices.push_back(diceItem);
}

void CupController::CollectDices(const DiceItems& diceItems) {
  for (DiceItem* diceItem : diceItems) AddDice(diceItem);
}

void CupController::SetEnable(bool enabled) {
  button->interactable = enabled;
  animator->SetBool("vibrate", enabled);
  blockObject->setVisible(!enabled);
}

Task CupController::RollAction() {
  SetEnable(false);
  return shaking = Shake();
}

Task CupController::Shake() {
  animator->SetBool("shake", true);
  SoundManager::PlaySingleClip("cup_shake");
  co_await WaitUnscaled(0.5);
  animator->SetBool("shake", false);
  animator->SetTrigger("pour");
  SoundManager::PlaySingleClip("dice_roll");
}

void CupController::StopShaking() {
  shaking.Cancel();
  // A cancelled shake never reaches its own line that clears this flag.
  animator->SetBool("shake", false);
}

void CupController::ActivateHint(bool isOn, double delay) {
  // Drops a glow that is still waiting for its delay, so it cannot appear after the hint was
  // turned off.
  hintTween.Cancel();
  if (!isOn) return hotDiceObject->setVisible(false);
  hintTween = Tweens::DelayedCall(this, delay, [this] { hotDiceObject->setVisible(true); }).Unscaled();
}
