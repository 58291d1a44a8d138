#pragma once

#include "app/phone/PhoneDialog.h"

// Shows the account's phone number, and offers to register, change or delete it, or to log in with one.
class PhoneAccountDialog : public PhoneDialog {
  Q_OBJECT
  TEMPLATED(PhoneAccountDialog)

 public:
  REF(QQuickItem, registeredHolder)
  REF(QQuickItem, unregisteredHolder)
  REF(Label, phoneText)
  REF(Button, registerButton)
  REF(Button, loginButton)
  REF(Button, changeButton)
  REF(Button, deleteButton)
  REF(Button, okButton)

  static PhoneAccountDialog* Show(DialogShowOption option = DialogShowOption::OnTop);

 private:
  void OnCreated() override;
  void OnShow() override;

  void Init(const QString& phone);
  void RegisterClicked();
  void ChangeClicked() { RegisterClicked(); }
  void LoginClicked();
  void DeleteClicked();
};
