#include "Journey.h"
#include "app/link/InitialDataHandler.h"
#include "app/player/User.h"
#include "app/webplatform/PlatformWrapper.h"
#include "app/webplatform/QuvestoPlatformManager.h"
#include "dice/progression/UserHotDiceProgression.h"
#include "platform/device/Device.h"
#include "platform/intents/Intents.h"
#include "platform/runtime/Space.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "realtime/streak/UserWinStreak.h"
#include "shop/piggy/UserPiggy.h"
#include "social/protocol/ChatVariables.h"
#include "standin/extensions/UserExtension.h"
#include "standin/extensions/realtime/WinStreakExtension.h"

class SettingsJourney : public Journey {
 protected:
  // Needs the menu on screen with no dialog open, as it starts from the menu's settings button.
  void OpenAccount() {
    Tap("settings");
    Tap("SettingDialog/phone");
  }

  void Open(const QString& action) {
    OpenAccount();
    Tap("PhoneAccountDialog/" + action);
  }

  // Empties the field before typing, so that a second attempt in a dialog that stayed open does
  // not add to the refused text.
  void Submit(const QString& dialog, const QString& field, const QString& text) {
    Get<TextField>(field)->text = QString();
    Tap(field);
    Type(text);
    Tap(dialog + "/submit");
  }

  void SubmitNumber(const QString& text) { Submit("EnterPhoneDialog", "phoneInput", text); }
  void SubmitCode(const QString& text) { Submit("TypeVerificationCodeDialog", "codeInput", text); }

  void SubmitSentCode() {
    Wait("codeInput");
    SubmitCode(accounts.SentCode(player));
  }

  // Waits until the dialog has gone, so that the next Expect on the same item name cannot match
  // this old message.
  void Acknowledge(const QString& message) {
    Expect("MessageDialog/message", message);
    Answer("باشه");
    Gone("MessageDialog");
  }

  standin::UserExtension& accounts = standIn.Get<standin::UserExtension>();
  const QString number = "09121234567";
};

TEST_F(SettingsJourney, APhoneIsRegisteredAfterEveryKindOfMistakeChangedAndDeleted) {
  StartAtMenu();
  OpenAccount();
  Run(1);
  Shot("phone-unregistered");
  Tap("PhoneAccountDialog/register");
  Tap("phoneInput");
  Run(0.5);
  Shot("phone-number-empty");
  // The first has ten digits instead of eleven; the second has eleven but does not begin with 0.
  for (const QString mistake : {"0912123456", "99121234567"}) {
    SubmitNumber(mistake);
    Acknowledge("فرمت شماره موبایل صحیح نمی باشد.");
  }
  // Both mistakes were caught in the app: no request went out for either.
  EXPECT_TRUE(standIn.server.Received("User", "AddPhone").empty());
  // Eleven characters starting with 0, the last a letter. It draws a different message from the
  // two numbers above, the one for a failed text message service.
  SubmitNumber("0912123456x");
  Acknowledge("خطای سرویس پیامک. دوباره تلاش کنید.");
  Shot("phone-number");

  SubmitNumber(number);
  Expect("TypeVerificationCodeDialog/hint", number);
  EXPECT_FALSE(Get<Button>("TypeVerificationCodeDialog/submit")->interactable);
  Tap("codeInput");
  Run(0.5);
  Shot("phone-code-empty");
  // A wrong code leaves the dialog open, which is why the right one can be submitted next without
  // opening it again.
  SubmitCode("1");
  Acknowledge("کد وارد شده درست نیست.");
  Shot("phone-code");
  SubmitSentCode();
  Acknowledge("ثبت شماره موبایل موفقیت آمیز بود.");
  EXPECT_EQ(player.phone, number);

  Open("change");
  // Changing to the number already held is refused, and the number dialog stays open for the next
  // attempt.
  SubmitNumber(number);
  Acknowledge("شما قبلا با این شماره وارد شده اید.");
  SubmitNumber("09127654321");
  SubmitSentCode();
  Acknowledge("ثبت شماره موبایل موفقیت آمیز بود.");

  OpenAccount();
  Expect("PhoneAccountDialog/phone", "09127654321");
  Run(1);
  Shot("phone-registered");
  Tap("PhoneAccountDialog/delete");
  Answer("آره");
  Wait("unregistered");
  EXPECT_EQ(player.phone, "");
  EXPECT_EQ(Shared<User>().phone, "");
}

TEST_F(SettingsJourney, AFreshDeviceLogsInToTheAccountThatOwnsTheNumber) {
  StartAtMenu();
  Open("login");
  SubmitNumber(number);
  SubmitSentCode();
  // The code was right, but no account owns the number yet, so the login fails after the code step
  // and closes the code dialog.
  Acknowledge("شماره شما قبلا ثبت نشده است.");
  EXPECT_FALSE(Shows("TypeVerificationCodeDialog"));

  standin::Player& owner = standIn.store.CreatePlayer("another device");
  // From here on the same number leads to an account, so the same three steps now switch the app
  // to its owner.
  owner.phone = number;
  Open("login");
  SubmitNumber(number);
  SubmitSentCode();
  WaitUntil("the other account", [&] { return Shared<User>().profile->userId == owner.id; });
  WaitForScene(SceneName::Menu);
}

// What the shared state holds of the player, by name.
QStringList HeldOfThePlayer() {
  const User& user = Shared<User>();
  // Several sources share a name, so the list has at most seven entries. An opponent's id alone is
  // enough for "contact", and either of the two last played ids for "last played", where -1 stands
  // for none.
  const std::pair<QString, bool> values[] = {
      {"streak", Shared<UserWinStreakData>().Value().has_value()},
      {"piggy", Shared<UserPiggyData>().Value() != nullptr},
      {"hot dice", Shared<UserHotDiceProgressionData>().Value() != nullptr},
      {"chat switch", Shared<ChatEnableVariable>().Value()},
      {"contact", Shared<OpponentUserId>().Value() != OpponentUserId::nobody ||
                      Shared<ConversationWithProfileDtoVariable>().Value() ||
                      Shared<UserStatusDtoVariable>().Value()},
      {"last played", user.lastMenuTournamentPlayedId != -1 || user.lastMenuRealtimeGamePlayedId != -1},
      {"platform", PlatformWrapper::IsInitialized() || PlatformWrapper::IsLinkedToAccount()},
  };
  QStringList held;
  for (const auto& [name, isHeld] : values) {
    if (isHeld) held.append(name);
  }
  return held;
}

TEST_F(SettingsJourney, AnotherAccountFindsNothingOfTheFirstOne) {
  auto& streaks = standIn.Get<standin::WinStreakExtension>();
  streaks.SetWins(player, 2);
  player.SetLevel(3);  // the level of the home's piggy, realtime button and streak
  StartAtMenu();
  // Counts the win marks on screen, which is how the two accounts are told apart: the first has 2
  // wins, the second gets 1.
  const auto wins = [] { return Screen::Active("winStreak/streakWin").size(); };
  WaitUntil("the first account's streak", [&] { return wins() == 2; });
  WaitUntil("the first account's chat switch", [] { return Shared<ChatEnableVariable>().Value(); });
  // Left by a game, a chat and a linking page, which this journey does not play.
  Shared<UserHotDiceProgressionData>().SetValue(std::make_shared<UserHotDiceProgression>());
  Shared<OpponentUserId>().SetValue(player.id + 1);
  Shared<User>().SetLastMenuTournamentPlayedId(1);
  QuvestoPlatformManager::SetIsLinkedToAccount(true);
  // Each of the seven names must be held before the switch; an empty list afterwards would prove
  // nothing about one that was never set. The joined names in the failure text show which are
  // there.
  EXPECT_EQ(HeldOfThePlayer().size(), 7) << HeldOfThePlayer().join(", ").toStdString();

  standin::Player& owner = standIn.store.CreatePlayer("another device");
  owner.phone = number;
  streaks.SetWins(owner, 1);
  owner.SetLevel(3);
  QStringList kept;
  // The snapshot is taken when the new account's data arrives. Once the menu is up, that account
  // has a streak of its own and a later look could not tell it from a leftover. Subscribing after
  // the first start keeps the first account's data from triggering it.
  InitialDataHandler::OnDataReceived.Subscribe(this, [&] { kept = HeldOfThePlayer(); });
  Open("login");
  SubmitNumber(number);
  SubmitSentCode();
  WaitUntil("the other account", [&] { return Shared<User>().profile->userId == owner.id; });
  WaitForScene(SceneName::Menu);
  EXPECT_THAT(kept, testing::IsEmpty());
  WaitUntil("the other account's streak", [&] { return wins() == 1; });
}

TEST_F(SettingsJourney, TheThreeSwitchesSurviveBeingKilled) {
  const QStringList switches{"SettingDialog/music", "SettingDialog/sfx", "SettingDialog/hint"};
  StartAtMenu();
  Tap("settings");
  Run(1);
  Shot("settings");
  for (const QString& name : switches) {
    // A new player has all three switches on, so one tap turns each off and the later check for
    // off cannot pass by default.
    EXPECT_TRUE(Get<Toggle>(name)->isOn) << name.toStdString();
    Tap(name);
  }
  // No pause comes between the taps and the kill, so the switches cannot count on a pause to save
  // them.
  Kill();
  Launch();
  WaitForScene(SceneName::Menu);
  Tap("settings");
  for (const QString& name : switches) EXPECT_FALSE(Get<Toggle>(name)->isOn) << name.toStdString();
}

TEST_F(SettingsJourney, ARowsButtonWritesOnTheLineOfTheRowsCaption) {
  StartAtMenu();
  Tap("settings");
  Run(1);
  for (const QString name : {"SettingDialog/phone", "SettingDialog/platformAccount"}) {
    QQuickItem* button = Wait(name);
    // Despite its name, this holds the caption; the row itself is the button's grandparent, in
    // which the caption is searched by object name.
    const auto* row = button->parentItem()->parentItem()->findChild<QQuickItem*>("caption");
    const auto labels = button->findChildren<Label*>();
    ASSERT_EQ(labels.size(), 1) << name.toStdString();
    // Compares vertical centres with a tolerance of one unit, so the two texts may differ in
    // height but not in line.
    EXPECT_NEAR(Space::Center(labels[0]).y(), Space::Center(row).y(), 1) << name.toStdString();
  }
}

TEST_F(SettingsJourney, SupportOpensWithATokenAndTheTutorialIsReplayed) {
  StartAtMenu();
  Tap("settings");
  Tap("support");
  WaitUntil("the support page opens", [&] { return !openedUrls.isEmpty(); });
  EXPECT_TRUE(openedUrls.first().endsWith(accounts.AccessToken(player)));

  Tap("SettingDialog/tutorial");
  WaitForScene(SceneName::Game);
  EXPECT_FALSE(Shows("SettingDialog"));
  Tap("skipTutorial");
  WaitForScene(SceneName::Menu);
}

TEST_F(SettingsJourney, TheRatingComesAtItsLevelsUntilItGetsFiveStars) {
  std::vector<Intent> intents;
  Owner listener;
  Intents::Started.Subscribe(&listener, [&](const Intent& intent) { intents.push_back(intent); });
  // Sets the level while the app is closed, so that the next start loads it, then gives the dialog
  // two seconds to come up.
  const auto isAskedAt = [&](int level) {
    Quit();
    player.SetLevel(level);
    StartAtMenu();
    Run(2);
    return Shows("RateDialog");
  };
  StartAtMenu();
  EXPECT_FALSE(isAskedAt(4));
  ASSERT_TRUE(isAskedAt(5));
  Shot("rating");
  EXPECT_EQ(Get<Slider>("stars")->value, 5);
  Tap("stars");
  // The rating starts at 5 and the tap moves it to 3. Submitting 3 closes the dialog without
  // starting an intent.
  EXPECT_EQ(Get<Slider>("stars")->value, 3);
  Tap("RateDialog/submit");
  Gone("RateDialog");
  EXPECT_TRUE(intents.empty());

  EXPECT_FALSE(isAskedAt(9));
  ASSERT_TRUE(isAskedAt(10));
  // The stars are left untouched at 5 this time, and that opens the store's page through an
  // intent.
  Tap("RateDialog/submit");
  EXPECT_EQ(intents, std::vector({Intent{"ACTION_EDIT", "bazaar://details?id=" + Device::BundleId(),
                                         "com.farsitel.bazaar"}}));
  // After five stars the question stays away, whereas the three stars given at level 5 did not
  // stop it at level 10.
  EXPECT_FALSE(isAskedAt(20));
}

TEST_F(SettingsJourney, TheBackKeyClosesADialogFirstAndAsksBeforeLeaving) {
  StartAtMenu();
  Tap("settings");
  Run(1);
  Back();
  Run(1);
  // The first press closes the settings and nothing more; the question about leaving belongs to
  // the next press, made with no dialog open.
  EXPECT_FALSE(Shows("SettingDialog") || Shows("MessageDialog"));

  Back();
  Answer("خیر");
  Run(1);
  EXPECT_FALSE(quitRequested);
  Back();
  Answer("بله");
  EXPECT_TRUE(quitRequested);
}

// Replies that arrive once the settings are open again: a refused deletion hands the number back, which is no
// new registration; a new number is.
TEST_F(SettingsJourney, OnlyANewNumberCountsAsARegistration) {
  player.phone = number;
  standIn.server.Alter("User", "DeletePhone", [](SFSObject& reply) {
    reply = SFSObject().PutUtfString("Command", "DeletePhone").PutUtfString("error", "limit exceed");
  });
  // One second is long enough to close the account dialog and open the settings again before the
  // reply lands: the steps below spend 0.3 seconds and two dialog closings, and Run(2) then lets
  // it arrive.
  standIn.server.Delay("User", "DeletePhone", 1);
  standIn.server.Delay("User", "VerifyPhone", 1);
  StartAtMenu();
  Open("delete");
  Answer("آره");
  Gone("MessageDialog");
  Run(0.3);
  Back();
  Gone("PhoneAccountDialog");
  Tap("settings");
  Run(2);
  Shot("phone-deletion-refused");
  Expect("SettingDialog/phone", "ثبت شده");
  EXPECT_EQ(Shared<User>().phone, number);
  // The number went away and came back, yet no registration was reported.
  EXPECT_TRUE(analytics.filter("Registerd").isEmpty());

  Tap("SettingDialog/phone");
  Tap("PhoneAccountDialog/change");
  SubmitNumber("09127654321");
  SubmitSentCode();
  Back();
  Gone("TypeVerificationCodeDialog");
  Tap("settings");
  Run(2);
  Expect("SettingDialog/phone", "ثبت شده");
  EXPECT_EQ(Shared<User>().phone, "09127654321");
  // One event in the whole test, from the new number; the refused deletion added none.
  EXPECT_EQ(analytics.filter("Setting:Registerd").size(), 1);
}
