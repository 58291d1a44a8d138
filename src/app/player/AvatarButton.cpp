/*
 * Shows one avatar and raises Click when its toggle turns on; Initialize sets the toggle silently,
 * so preselecting raises no choice.
 */
#include "app/player/AvatarButton.h"

#include "app/player/Avatar.h"

void AvatarButton::Initialize(int id, ToggleGroup* group, bool isOn) {
  avatarId = id;
  image->source = AvatarPicture(id);
  toggle->SetGroup(group);
  toggle->SetIsOnWithoutNotify(isOn);
}

void AvatarButton::Clicked(bool isOn) const {
  if (isOn) Click.Raise(avatarId);
}
