#pragma once

#include "app/phone/PhoneDialog.h"
#include "platform/ui/TextField.h"

// Takes a phone number and asks the server to text a code to it.
class EnterPhoneDialog : public PhoneDialog {
  Q_OBJECT
  TEMPLATED(EnterPhoneDialog)

 public:
  REF(TextField, phoneInput)
  REF(Button, submitButton)
  // The number is to log in with, not to register.
  STATE(bool, isLogin, false)

  // In place of the top dialog.
  static void Show(bool isLogin);

 private:
  void OnCreated() override;
  void OnShow() override;

  void SubmitClicked();

  // As it was sent, whatever is typed meanwhile.
  QString number;
};
