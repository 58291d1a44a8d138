/*
 * Turns a tap into events: DisabledClicked alone, or AnyClicked, unless silent, and then Clicked.
 */
#include "platform/ui/Button.h"

Button::Button(QQuickItem* parent) : PointerArea(parent) { Tapped.Subscribe(this, &Button::Click); }

void Button::Click() {
  if (!interactable) return DisabledClicked.Raise();
  if (!silent) AnyClicked.Raise();
  Clicked.Raise();
}
