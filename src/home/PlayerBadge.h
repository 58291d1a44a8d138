#pragma once

#include "app/widgets/Avatar.h"
#include "platform/ui/Label.h"

// The player's own avatar and name.
class PlayerBadge : public Component {
  Q_OBJECT
  TEMPLATED(PlayerBadge)

 public:
  REF(Avatar, avatar)
  REF(Label, nameText)

 private:
  void OnStarted() override;
};
