/*
 * Declares the options window's controller and the choices for deleting the conversation and
 * reading the terms, each a separate component with its own button.
 */
#pragma once

#include <QEasingCurve>

#include "platform/ui/Button.h"

// Opens the chat's options window. A choice, or a tap beside the window, closes it.
class ChatDialogOptionController : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(double, openOptionWindowDuration, 0.2)
  VALUE(QEasingCurve, openOptionWindowEase, QEasingCurve::OutBack)
  REF(PointerArea, optionWindowHolder)
  REF(QQuickItem, optionWindow)
  REF(Button, optionButton)
  REFS(Button, choices)

 private:
  void OnStarted() override;
  void OpenOptionWindow();
  // Leaves the window's scale alone, as OpenOptionWindow resets it.
  void CloseOptionWindow() { optionWindowHolder->setVisible(false); }
};

// Leads to the question that comes before a deletion, and sends no request itself.
class ChatDialogOptionDeleteConversation : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Button, deleteConversationOptionButton)

 private:
  void OnCreated() override;
  void OpenDeleteChatDialog();
};

// Opens the terms page outside the chat and records that in the analytics.
class ChatDialogOptionTerms : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Button, termsButton)

 private:
  void OnCreated() override;
  void OpenTerms();
};
