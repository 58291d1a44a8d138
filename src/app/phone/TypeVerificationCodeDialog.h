#pragma once

#include "app/phone/PhoneDialog.h"
#include "platform/ui/TextField.h"

// Takes the code that the server has texted, and has it verified.
class TypeVerificationCodeDialog : public PhoneDialog {
  Q_OBJECT
  TEMPLATED(TypeVerificationCodeDialog)

 public:
  REF(Label, labelText)
  REF(TextField, codeInput)
  REF(Button, submitButton)

  // In place of the top dialog.
  static void Show(bool isLogin, const QString& phone);

 private:
  void OnCreated() override;
  void OnShow() override;

  void Init(bool login, const QString& phone);
  void TextChanged() { submitButton->interactable = !codeInput->text->isEmpty(); }
  void SubmitClicked();
  void VerificationFailed(const QString& reason);

  bool isLogin = false;
};
