/*
 * Lights the die in one tray place and passes the next tap on to it, then raises Click.
 */
#include "normalgame/tutorial/DiceHolder.h"

#include "platform/runtime/Layers.h"
#include "platform/runtime/Wait.h"

void DiceHolder::OnCreated() { Tapped.Subscribe(this, &DiceHolder::Clicked); }

Task DiceHolder::SetDiceGlow() {
  co_await Wait(1);
  // On a slow device the roll may not be over yet.
  co_await WaitUntil([this] { return Die() != nullptr; });
  Die()->SetGlow(true);
  // The die itself takes no tap; the holder does, and hands it on in Clicked.
  Die()->SetInteractable(false);
  Layers::Lift(parentItem(), Layer::Tumbik, 20);
  setVisible(true);
}

void DiceHolder::Clicked() {
  DiceItem& die = Require(Die(), "the glowing die");
  setVisible(false);
  Layers::Drop(parentItem());
  die.SetGlow(false);
  die.Clicked();
  // Raised last, so that listeners find the die's own tap already handled.
  Click.Raise();
}
