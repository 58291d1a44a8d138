/*
 * Sets the button's text and colour and subscribes the actions to its click in the order given.
 */
#include "app/dialogs/MessageButton.h"

void MessageButton::Initialize(const QString& text, CLR color,
                               const std::vector<std::function<void()>>& actions) {
  button->text = text;
  colorIndex = static_cast<int>(color);
  for (const auto& action : actions) button->Clicked.Subscribe(this, action);
}
