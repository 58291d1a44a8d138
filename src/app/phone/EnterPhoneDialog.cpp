/*
 * Checks the typed number, sends it and waits for the reply. Success puts the code dialog in place
 * of this one; failure shows a message and ends the wait, so that the player can try again.
 */
#include "app/phone/EnterPhoneDialog.h"

#include "app/phone/TypeVerificationCodeDialog.h"
#include "app/player/User.h"
#include "app/player/UserHandler.h"

namespace {

constexpr int numberLength = 11;

}  // namespace

void EnterPhoneDialog::Show(bool isLogin) {
  DialogManager::Instance().ShowDialog<EnterPhoneDialog>(
      DialogShowOption::ReplaceCurrent, [isLogin](EnterPhoneDialog* dialog) { dialog->isLogin = isLogin; });
}

void EnterPhoneDialog::OnCreated() {
  PhoneDialog::OnCreated();
  submitButton->Clicked.Subscribe(this, &EnterPhoneDialog::SubmitClicked);
}

void EnterPhoneDialog::OnShow() {
  PhoneDialog::OnShow();
  phoneInput->Focus();
  auto& handler = Shared<UserHandler>();
  // Owned by `listening`, which PhoneDialog::OnClose empties, so a reply that comes after closing
  // opens nothing.
  handler.PhoneSubmitReceived.Subscribe(&listening,
                                        [this] { TypeVerificationCodeDialog::Show(isLogin, number); });
  handler.PhoneSubmitFailed.Subscribe(&listening, [this] {
    Tell("خطای سرویس پیامک. دوباره تلاش کنید.");
    waitIndicator->Hide();
  });
}

void EnterPhoneDialog::SubmitClicked() {
  number = phoneInput->text;
  // The number must be in its national form: one that begins with a country code, such as +98, is
  // turned back before anything is sent.
  if (number.size() != numberLength || !number.startsWith('0'))
    return Tell("فرمت شماره موبایل صحیح نمی باشد.");
  if (number == Shared<User>().phone) return Tell("شما قبلا با این شماره وارد شده اید.");
  ShowBusy();
  Shared<UserHandler>().AddPhone(number);
}
