#pragma once

#include "platform/ui/Picture.h"
#include "platform/ui/Toggle.h"

// One choice of the avatar picker.
class AvatarButton : public Component {
  Q_OBJECT
  TEMPLATED(AvatarButton)

 public:
  REF(Picture, image)
  REF(Toggle, toggle)

  void Initialize(int id, ToggleGroup* group, bool isOn);

  // With its avatar's id, as it is switched on.
  Event<int> Click;

 private:
  void OnCreated() override { toggle->ValueChanged.Subscribe(this, &AvatarButton::Clicked); }
  void Clicked(bool isOn) const;

  int avatarId = 0;
};
