/*
 * Sends the typed code for verification and acts on the reply. Success stores the number and puts
 * a message in place of this dialog. A wrong code leaves the dialog open for another try, while
 * any other refusal replaces it.
 */
#include "app/phone/TypeVerificationCodeDialog.h"

#include "app/player/User.h"
#include "app/player/UserHandler.h"

namespace {

// Text for the refusals after which another code is not asked for. "wrong_code" does not get here,
// because VerificationFailed handles it first, and an unknown reason gets a general text.
QString FinalRefusal(const QString& reason) {
  if (reason == "code_expired") return "کد شما منقضی شده.";
  if (reason == "phone_not_found") return "شماره شما قبلا ثبت نشده است.";
  if (reason == "phone_for_another_account") return "شماره شما در حساب دیگری ثبت شده است.";
  return "خطای نامشخص";
}

}  // namespace

void TypeVerificationCodeDialog::Show(bool isLogin, const QString& phone) {
  DialogManager::Instance().ShowDialog<TypeVerificationCodeDialog>(
      DialogShowOption::ReplaceCurrent,
      [=](TypeVerificationCodeDialog* dialog) { dialog->Init(isLogin, phone); });
}

void TypeVerificationCodeDialog::OnCreated() {
  PhoneDialog::OnCreated();
  codeInput->TextChanged.Subscribe(this, &TypeVerificationCodeDialog::TextChanged);
  submitButton->Clicked.Subscribe(this, &TypeVerificationCodeDialog::SubmitClicked);
  // Called once by hand, so that the button matches the field before the first change of text.
  TextChanged();
}

void TypeVerificationCodeDialog::OnShow() {
  PhoneDialog::OnShow();
  codeInput->Focus();
  auto& handler = Shared<UserHandler>();
  // Stores the number that the event carries, not the one given to Init, which serves only for the
  // label.
  handler.PhoneVerified.Subscribe(&listening, [](const QString& phone) {
    Shared<User>().SetPhone(phone);
    Tell("ثبت شماره موبایل موفقیت آمیز بود.", DialogShowOption::ReplaceCurrent, "تبریک");
  });
  handler.PhoneVerificationFailed.Subscribe(&listening,
                                            [this](const QString& reason) { VerificationFailed(reason); });
}

void TypeVerificationCodeDialog::Init(bool login, const QString& phone) {
  isLogin = login;
  labelText->text = "کد ارسال شده به شماره \n" + phone + " را وارد کنید";
}

void TypeVerificationCodeDialog::SubmitClicked() {
  if (codeInput->text->isEmpty()) return;
  ShowBusy();
  Shared<UserHandler>().VerifyPhone(codeInput->text, isLogin);
}

void TypeVerificationCodeDialog::VerificationFailed(const QString& reason) {
  if (reason == "wrong_code") {
    // Shown on top by default, so this dialog stays beneath it with its code field.
    Tell("کد وارد شده درست نیست.");
  } else {
    Tell(FinalRefusal(reason), DialogShowOption::ReplaceCurrent);
  }
  waitIndicator->Hide();
}
