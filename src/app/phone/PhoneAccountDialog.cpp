/*
 * Shows one of two views, depending on whether the account has a phone number. Init is the one
 * place that switches them: it runs on each showing and again whenever PhoneVerified brings a
 * number. Registering and logging in go on to the number dialog, while deleting asks for
 * confirmation first.
 */
#include "app/phone/PhoneAccountDialog.h"

#include "app/dialogs/MessageDialog.h"
#include "app/phone/EnterPhoneDialog.h"
#include "app/player/User.h"
#include "app/player/UserHandler.h"

PhoneAccountDialog* PhoneAccountDialog::Show(DialogShowOption option) {
  return DialogManager::Instance().ShowDialog<PhoneAccountDialog>(option);
}

void PhoneAccountDialog::OnCreated() {
  PhoneDialog::OnCreated();
  registerButton->Clicked.Subscribe(this, &PhoneAccountDialog::RegisterClicked);
  loginButton->Clicked.Subscribe(this, &PhoneAccountDialog::LoginClicked);
  changeButton->Clicked.Subscribe(this, &PhoneAccountDialog::ChangeClicked);
  deleteButton->Clicked.Subscribe(this, &PhoneAccountDialog::DeleteClicked);
  okButton->Clicked.Subscribe(this, &PhoneAccountDialog::Close);
}

void PhoneAccountDialog::OnShow() {
  PhoneDialog::OnShow();
  Init(Shared<User>().phone);
  Shared<UserHandler>().PhoneVerified.Subscribe(&listening, [this](const QString& phone) { Init(phone); });
}

// Stores the number in the shared User as well as showing it. An empty one stands for no number
// and selects the unregistered view.
void PhoneAccountDialog::Init(const QString& phone) {
  Shared<User>().SetPhone(phone);
  registeredHolder->setVisible(!phone.isEmpty());
  unregisteredHolder->setVisible(phone.isEmpty());
  phoneText->text = phone;
  waitIndicator->Hide();
}

// False asks for registration and true for login; changing a number takes the registration path
// too.
void PhoneAccountDialog::RegisterClicked() { EnterPhoneDialog::Show(false); }

void PhoneAccountDialog::LoginClicked() { EnterPhoneDialog::Show(true); }

void PhoneAccountDialog::DeleteClicked() {
  // Given to the red button alone, so nothing is sent until the player agrees.
  const auto deletePhone = Bind([this] {
    ShowBusy();
    Shared<UserHandler>().DeletePhone();
  });
  MessageDialog::Show("آیا مطمئنی می خوای شمارتو حذف کنی؟", "اخطار",
                      {{"آره", CLR::Red, deletePhone, true}, {"خیر", CLR::Green}});
}
