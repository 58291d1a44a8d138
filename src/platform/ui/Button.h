#pragma once

#include "platform/ui/PointerArea.h"

// Button.qml is the standard look, IconButton.qml the round one, and BareButton.qml has none of its own.
class Button : public PointerArea {
  Q_OBJECT
  TEMPLATED(Button)

 public:
  STATE(bool, interactable, true)
  STATE(QString, text, {})
  // Makes no click sound, for a button whose action has a sound of its own.
  VALUE(bool, silent, false)

  explicit Button(QQuickItem* parent = nullptr);

  Event<> Clicked;
  // A tap while the button is not interactable.
  Event<> DisabledClicked;
  // A click of any button that is not silent.
  static inline Event<> AnyClicked;

  // What a tap does.
  void Click();
};
