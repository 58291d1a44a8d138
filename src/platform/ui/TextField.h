#pragma once

#include "platform/runtime/Component.h"

class TextField : public Component {
  Q_OBJECT
  TEMPLATED(TextField)

 public:
  STATE(QString, text, {})
  STATE(QString, placeholder, {})
  STATE(bool, interactable, true)
  STATE(int, maxLength, 32767)
  VALUE(bool, digitsOnly, false)
  REF(QQuickItem, input)
  // An empty field shows its caret where the placeholder begins.
  Q_PROPERTY(bool placeholderRightToLeft READ PlaceholderRightToLeft NOTIFY placeholderChanged)

  TextField();

  // Raised for a change by code too.
  Event<QString> TextChanged;
  // The enter key.
  Event<QString> Submitted;

  void Focus() { input->forceActiveFocus(); }
  bool PlaceholderRightToLeft() const { return placeholder->isRightToLeft(); }

  Q_INVOKABLE void edit(const QString& typed);
  Q_INVOKABLE void submit() { Submitted.RaiseGuarded(text); }
};
