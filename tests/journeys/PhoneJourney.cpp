#include "Journey.h"
#include "app/phone/EnterPhoneDialog.h"
#include "app/phone/PhoneAccountDialog.h"
#include "app/player/User.h"
#include "standin/extensions/UserExtension.h"

class PhoneJourney : public Journey {
 protected:
  void Open(const QString& action) {
    PhoneAccountDialog::Show();
    Tap("PhoneAccountDialog/" + action);
  }

  void Submit(const QString& dialog, const QString& field, const QString& text) {
    // A dialog stays open after a mistake, so the field is emptied first, or the new text would
    // join the old.
    Get<TextField>(field)->text = QString();
    Tap(field);
    Type(text);
    Tap(dialog + "/submit");
  }

  void SubmitNumber(const QString& text) { Submit("EnterPhoneDialog", "phoneInput", text); }
  void SubmitCode(const QString& text) { Submit("TypeVerificationCodeDialog", "codeInput", text); }

  void SubmitSentCode() {
    // The code is read at once, without a wait of its own, so the field must be there first as the
    // sign that the number was submitted.
    Wait("codeInput");
    SubmitCode(accounts.SentCode(player));
  }

  void Acknowledge(const QString& message) {
    Expect("MessageDialog/message", message);
    Answer("باشه");
    Gone("MessageDialog");
  }

  standin::UserExtension& accounts = standIn.Get<standin::UserExtension>();
  const QString number = "09121234567";
};

TEST_F(PhoneJourney, RegistersAfterEveryKindOfMistakeAndDeletes) {
  StartAtMenu();
  PhoneAccountDialog::Show();
  Run(1);
  Shot("phone-unregistered");
  Tap("PhoneAccountDialog/register");
  // The first has 10 digits instead of 11; the second has 11 but does not begin with 0.
  for (const QString mistake : {"0912123456", "99121234567"}) {
    SubmitNumber(mistake);
    Acknowledge("فرمت شماره موبایل صحیح نمی باشد.");
  }
  // Both were stopped in the client, before any request.
  EXPECT_TRUE(standIn.server.Received("User", "AddPhone").empty());
  // With 11 characters and a leading 0 this one passes the client's check, so the error comes from
  // the message service's side.
  SubmitNumber("0912123456x");
  Acknowledge("خطای سرویس پیامک. دوباره تلاش کنید.");
  Shot("phone-number");

  SubmitNumber(number);
  Expect("TypeVerificationCodeDialog/hint", number);
  EXPECT_FALSE(Get<Button>("TypeVerificationCodeDialog/submit")->interactable);
  SubmitCode("1");
  Acknowledge("کد وارد شده درست نیست.");
  Shot("phone-code");
  SubmitSentCode();
  Acknowledge("ثبت شماره موبایل موفقیت آمیز بود.");
  EXPECT_EQ(player.phone, number);

  Open("change");
  SubmitNumber(number);
  Acknowledge("شما قبلا با این شماره وارد شده اید.");
  Tap("EnterPhoneDialog/close");
  Gone("EnterPhoneDialog");

  PhoneAccountDialog::Show();
  Expect("PhoneAccountDialog/phone", number);
  Run(1);
  Shot("phone-registered");
  Tap("PhoneAccountDialog/delete");
  Answer("آره");
  Wait("unregistered");
  // The number must go from the server's player and from the client's own copy.
  EXPECT_EQ(player.phone, "");
  EXPECT_EQ(Shared<User>().phone, "");
}

TEST_F(PhoneJourney, LogsInToTheAccountThatOwnsTheNumber) {
  StartAtMenu();
  Open("login");
  // An unknown number still gets a code; the refusal follows only once the code is submitted.
  SubmitNumber(number);
  SubmitSentCode();
  Acknowledge("شماره شما قبلا ثبت نشده است.");
  EXPECT_FALSE(Shows("TypeVerificationCodeDialog"));

  standin::Player& owner = standIn.store.CreatePlayer("another device");
  owner.phone = number;
  Open("login");
  SubmitNumber(number);
  SubmitSentCode();
  // The login switches accounts, so the client's user id becomes the owner's before the menu loads
  // again.
  WaitUntil("the other account", [&] { return Shared<User>().profile->userId == owner.id; });
  WaitForScene(SceneName::Menu);
}
