/*
 * Offers a gift for joining one channel. Join opens the channel's page and tells the server, whose
 * reply updates the saved channels; the gift is then shown and the button hidden.
 */
#include "social/gifts/SocialButton.h"

#include "app/config/BuildSetting.h"
#include "app/player/User.h"
#include "app/resources/ResourceManager.h"
#include "app/rewards/RewardDialog.h"
#include "platform/device/Device.h"

bool SocialButton::HasJoined(Socials channels) {
  const auto joined = Shared<User>().userSettings.Get("Social", "joined");
  // Leaves the wanted bits that are not yet joined. Wanting 3 with 1 joined gives 3 & ~1 = 2, so
  // false; with 3 joined it gives 0, so true. No saved setting counts as none joined.
  return (static_cast<int>(channels) & ~(joined ? joined->GetInt(0) : 0)) == 0;
}

void SocialButton::OnStarted() {
  rewardResourceList = ResourceManager::GetResourceList(Shared<Settings>().GetInt("Social", "rewardId"));
  resourceItem->Initialize(rewardResourceList, false);
  ShowIfNotJoined();
  Shared<UserHandler>().SocialJoinReceive.Subscribe(this, &SocialButton::OnSocialJoinReceive);
  uncollectedButton->Clicked.Subscribe(this, &SocialButton::Join);
}

void SocialButton::ShowIfNotJoined() {
  isGiftWaiting = !HasJoined(Channel());
  uncollectedButton->setVisible(isGiftWaiting);
}

void SocialButton::Join() {
  const BuildSetting& build = BuildSetting::Instance();
  Device::OpenUrl(Channel() == Socials::Telegram ? build.telegramUrl : build.instagramUrl);
  Shared<UserHandler>().SocialJoin(Channel());
  // Off until the reply, so a second tap sends no second request.
  uncollectedButton->interactable = false;
}

void SocialButton::OnSocialJoinReceive(const Setting& setting) {
  // Stored first, because HasJoined reads it from there.
  Shared<User>().userSettings.Add(setting);
  // The flag, cleared by ShowIfNotJoined, keeps a repeated reply from showing the gift again.
  if (isGiftWaiting && HasJoined(Channel())) {
    ShowIfNotJoined();
    RewardDialog::Show(rewardResourceList);
  }
  uncollectedButton->interactable = true;
}
