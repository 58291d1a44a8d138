#pragma once

#include "platform/ui/Button.h"

// The look of a message button: red leaves, green confirms, blue informs.
enum class CLR { Red, Green, Blue };

// One button of a message. It is named after its colour: "red", "green" or "blue".
class MessageButton : public Component {
  Q_OBJECT
  TEMPLATED(MessageButton)

 public:
  REF(Button, button)
  STATE(int, colorIndex, 0)

  void Initialize(const QString& text, CLR color, const std::vector<std::function<void()>>& actions);
};
