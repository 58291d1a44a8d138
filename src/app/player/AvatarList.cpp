/*
 * Builds the picker by instantiating one button per id from 0 to AvatarCount() - 1 and passing
 * each button's Click on as Select.
 */
#include "app/player/AvatarList.h"

#include "app/content/LiveopsAssetManager.h"
#include "app/player/AvatarButton.h"
#include "platform/runtime/Templates.h"

void AvatarList::InitializeAvatars(const ProfilePtr& profile) {
  const int current = Require(profile, "profile").avatar;
  // The container is required here, unlike in AvatarPicture, which returns an empty URL without
  // it.
  const int count = Require(LiveopsAssetManager::Instance(), "the picture container").AvatarCount();
  for (int id = 0; id < count; ++id) {
    auto* button = Instantiate<AvatarButton>(avatarButtonTemplate, container);
    button->Initialize(id, toggleGroup, id == current);
    button->Click.Subscribe(this, [this](int chosen) { Select.Raise(chosen); });
  }
}
