#pragma once

#include "app/player/Profile.h"
#include "platform/runtime/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

// An avatar's picture; none before the remote content has been loaded.
QUrl AvatarPicture(int avatarId);

// A player's picture and level, and the name where the screen gives it a label.
class Avatar : public Component {
  Q_OBJECT
  TEMPLATED(Avatar)

 public:
  REF(Picture, image)
  REF(Label, levelText)
  OPTIONAL_REF(Label, nameText)
  // Shows the local player, and keeps up with changes of name and picture.
  VALUE(bool, myProfile, false)

  void Initialize(const ProfilePtr& player);
  // An empty seat.
  void InitializeDummy();

  // None for an empty seat.
  ProfilePtr shownProfile;

 private:
  void OnStarted() override;
  void ShowOwnProfile();
  void ShowPlayer(int avatarId, const QString& level, const QString& name);
};
