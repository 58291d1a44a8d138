/*
 * Plays by clicking each savable die after a pause, then closes the matching effect or starts
 * another pass.
 */
#include "dice/board/AIPlayer.h"

#include "dice/rules/Rule.h"
#include "platform/runtime/Wait.h"

Task AIPlayer::PlayRound() {
  constexpr size_t fewestDiceWorthARoll = 3;

  co_await WaitUnscaled(3);
  const DiceItems savable = Rule::GetSavableDices(diceBoard->TrayDices());
  if (savable.empty()) {
    co_await WaitUnscaled(1.5);
    tumbikEffect->Close();
    co_return;
  }

  for (DiceItem* diceItem : savable) {
    co_await WaitUnscaled(0.5);
    diceItem->Clicked();
  }

  co_await WaitUnscaled(2);
  // An empty tray or at least three remaining dice lead to another pass; one or two end the play.
  if (diceBoard->TrayDices().empty()) {
    co_await WaitUnscaled(1.5);
    hotDiceEffect->Close();
    StartPlayRound();
  } else if (diceBoard->TrayDices().size() >= fewestDiceWorthARoll) {
    StartPlayRound();
  }
}
