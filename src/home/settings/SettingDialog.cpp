/*
 * Connects the settings' toggles and buttons to local storage, sound, the tutorial and the account
 * services. Handlers for the dialog's own controls are attached once at creation; those on shared
 * services belong to whileShown and are renewed at each showing. OnShow() loads the stored state
 * into the toggles, and user changes are saved straight away.
 */
#include "home/settings/SettingDialog.h"

#include "app/analytics/AnalyticManager.h"
#include "app/localdata/LocalData.h"
#include "app/phone/PhoneAccountDialog.h"
#include "app/player/User.h"
#include "app/player/UserHandler.h"
#include "app/sound/SoundManager.h"
#include "foundation/utility/Statics.h"
#include "normalgame/tutorial/TutorialScript.h"
#include "platform/runtime/Shared.h"

namespace {

constexpr auto hintKey = "gameplay_hint";

void Store(const QString& key, bool on) {
  LocalData::Map().PutBool(key, on);
  LocalData::Save();
}

}  // namespace

void SettingDialog::OnCreated() {
  Dialog::OnCreated();
  musicToggle->ValueChanged.Subscribe(this, &SettingDialog::ToggleMusic);
  sfxToggle->ValueChanged.Subscribe(this, &SettingDialog::ToggleSfx);
  hintToggle->ValueChanged.Subscribe(this, &SettingDialog::ToggleHint);
  phoneButton->Clicked.Subscribe(this, &SettingDialog::ShowAccount);
  tutorialButton->Clicked.Subscribe(this, &SettingDialog::TutorialClicked);
  supportBtn->Clicked.Subscribe(this, &SettingDialog::SupportButtonClicked);
}

void SettingDialog::OnShow() {
  // Drops leftovers first, so a repeated showing can't handle one event twice.
  whileShown.DropAll();
  platformAccountRow->Begin();
  const User& user = Shared<User>();
  // The limit is inclusive: with a maximum of 10, a level 10 player still sees the hint setting
  // and a level 11 player doesn't.
  hintHolder->setVisible(SettingExtension::GetHintMaxLevel(Shared<Settings>()) >= user.profile->level->id);
  // Set without notifying, or merely opening the dialog would run the handlers that save the value
  // and apply it to the sound.
  musicToggle->SetIsOnWithoutNotify(LocalData::Map().GetBool(SoundManager::MUSIC_KEY));
  sfxToggle->SetIsOnWithoutNotify(LocalData::Map().GetBool(SoundManager::SFX_KEY));
  hintToggle->SetIsOnWithoutNotify(LocalData::Map().GetBool(hintKey));
  phoneToggle->SetIsOn(!user.phone.isEmpty());
  Shared<UserHandler>().PhoneVerified.Subscribe(&whileShown,
                                                [this](const QString& phone) { PhoneVerified(phone); });
}

void SettingDialog::OnClose() {
  whileShown.DropAll();
  platformAccountRow->End();
}

void SettingDialog::ToggleMusic(bool on) {
  Store(SoundManager::MUSIC_KEY, on);
  SoundManager::Togglemusic(on);
}

void SettingDialog::ToggleSfx(bool on) {
  Store(SoundManager::SFX_KEY, on);
  SoundManager::ToggleSfx(on);
}

void SettingDialog::ToggleHint(bool on) { Store(hintKey, on); }

void SettingDialog::ShowAccount() { PhoneAccountDialog::Show(DialogShowOption::ReplaceCurrent); }

void SettingDialog::PhoneVerified(const QString& phone) {
  // A refused deletion hands back the number already held, which is no registration.
  const bool registered = !phone.isEmpty() && phone != Shared<User>().phone;
  // Must follow the comparison above: once the new number is stored, it would equal the held one
  // and no registration would be logged.
  Shared<User>().SetPhone(phone);
  phoneToggle->SetIsOn(!phone.isEmpty());
  if (registered) AnalyticManager::DesignEvent({"Setting", "Registerd"});
}

void SettingDialog::TutorialClicked() { TutorialScript::LoadTutorial(); }

void SettingDialog::SupportButtonClicked() {
  // Disabled until the token arrives, so that repeated clicks don't send more requests.
  supportBtn->interactable = false;
  // Subscribed before the request, so even an immediate answer is caught. Owned by whileShown, so
  // a token arriving after the dialog has closed opens no support page.
  Shared<UserHandler>().AccessTokenReceive.SubscribeOnce(&whileShown, [this](const QString& token) {
    supportBtn->interactable = true;
    Statics::OpenSupportPage(token);
  });
  Shared<UserHandler>().GetAccessToken();
}
