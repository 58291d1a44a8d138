#pragma once

#include "app/player/Profile.h"
#include "platform/ui/Toggle.h"

// The avatar picker.
class AvatarList : public Component {
  Q_OBJECT
  TEMPLATED(AvatarList)

 public:
  REF(QQuickItem, container)
  REF(QQmlComponent, avatarButtonTemplate)
  REF(ToggleGroup, toggleGroup)

  // Adds a button for every avatar, with the profile's own switched on.
  void InitializeAvatars(const ProfilePtr& profile);

  Event<int> Select;
};
