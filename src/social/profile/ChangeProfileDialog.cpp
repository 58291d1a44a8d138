/*
 * Holds the chosen avatar and name apart from the profile until the player saves. A usable choice
 * runs DataChanged, which enables the save button only while something differs from the profile.
 * Saving sends the update, changes the local profile, raises the change event and closes the
 * dialog, in that order. A later refusal reaches TakeBack through an owner that outlives the
 * dialog.
 */
#include "social/profile/ChangeProfileDialog.h"

#include "app/analytics/AnalyticManager.h"
#include "app/dialogs/MessageDialog.h"
#include "app/player/Avatar.h"
#include "app/player/ProfileHandler.h"
#include "app/player/User.h"
#include "social/profile/ProfileEvents.h"

namespace {

// Counted in QString's UTF-16 units: a name of 20 passes, one of 21 is refused.
constexpr int longestName = 20;

Profile& OwnProfile() { return Require(Shared<User>().profile, "the player's profile"); }

// The editor has closed by the time the server answers.
void TakeBack(int avatar, const QString& name) {
  Profile& profile = OwnProfile();
  if (avatar != profile.avatar) profile.SetAvatar(avatar);
  if (name != profile.name) profile.SetName(name);
  // Raised even when nothing differed, so that listeners show these values again.
  Shared<ChangeProfileEventHandler>().RaiseChangeProfileEvent(AvatarPicture(avatar), name);
  MessageDialog::Show("تغییرات پروفایل ذخیره نشد. لطفا کمی بعد دوباره تلاش کنید.", "خطا",
                      {{"باشه", CLR::Green, {}}});
}

// Being static, this owner keeps the refusal subscription alive after the dialog has closed.
Owner& Refusals() {
  static Owner owner;
  return owner;
}

}  // namespace

void ChangeProfileDialog::Show() {
  DialogManager::Instance().ShowDialog<ChangeProfileDialog>(DialogShowOption::OnTop);
}

void ChangeProfileDialog::OnCreated() {
  Dialog::OnCreated();
  avatarList->Select.Subscribe(this, &ChangeProfileDialog::AvatarSelected);
  nameInputField->TextChanged.Subscribe(this, &ChangeProfileDialog::NameTextChanged);
  saveButton->Clicked.Subscribe(this, &ChangeProfileDialog::SaveClicked);
}

void ChangeProfileDialog::OnShow() {
  avatarList->InitializeAvatars(Shared<User>().profile);
  // Both values are set before AvatarSelected ends in DataChanged, which compares them with the
  // profile. An unedited dialog therefore starts with the save button disabled.
  selectedName = OwnProfile().name;
  nameInputField->text = selectedName;
  AvatarSelected(OwnProfile().avatar);
  animator->SetBool("show", true);
}

void ChangeProfileDialog::AvatarSelected(int avatarId) {
  avatarImage->source = AvatarPicture(avatarId);
  selectedAvatar = avatarId;
  DataChanged();
}

void ChangeProfileDialog::NameTextChanged(const QString& text) {
  if (text.trimmed().isEmpty()) {
    saveButton->interactable = false;
  } else {
    selectedName = text.trimmed();
    DataChanged();
  }
}

void ChangeProfileDialog::DataChanged() {
  saveButton->interactable = selectedAvatar != OwnProfile().avatar || selectedName != OwnProfile().name;
}

void ChangeProfileDialog::SaveClicked() {
  if (selectedName.size() > longestName) {
    MessageDialog::Show("طول نامی که انتخاب کرده اید بیشتر از طول مجاز است. لطفا نام کوتاه تری انتخاب کنید. ",
                        "نام طولانی", {{"باشه", CLR::Green, {}}});
    return;
  }

  waitIndicator->Show("در حال ذخیره");
  Profile& profile = OwnProfile();
  // Worked out before SetAvatar below, which would make the two equal.
  const bool avatarChanged = selectedAvatar != profile.avatar;
  if (avatarChanged) AnalyticManager::DesignEvent({"Profile", QString("Avatar%1").arg(selectedAvatar)});
  auto& handler = Shared<ProfileHandler>();
  // Dropped first, so that a second save does not leave TakeBack subscribed twice.
  handler.ProfileUpdateRefused.Unsubscribe(&Refusals());
  handler.ProfileUpdateRefused.Subscribe(&Refusals(), &TakeBack);
  handler.UpdateProfile(selectedAvatar, selectedName);
  if (avatarChanged) profile.SetAvatar(selectedAvatar);
  if (selectedName != profile.name) profile.SetName(selectedName);
  Shared<ChangeProfileEventHandler>().RaiseChangeProfileEvent(avatarImage->source, selectedName);
  Close();
}
