#pragma once

#include "app/player/UserHandler.h"
#include "app/resources/ResourceItem.h"
#include "platform/ui/Button.h"

// One channel's join button, with the gift beside it.
class SocialButton : public Component {
  Q_OBJECT
  TEMPLATED(SocialButton)

 public:
  // A bit of Socials.
  VALUE(int, socialEnum, 0)
  REF(ResourceItem, resourceItem)
  REF(Button, uncollectedButton)

  // Whether the player has joined all of these channels.
  static bool HasJoined(Socials channels);

 private:
  void OnStarted() override;
  Socials Channel() const { return static_cast<Socials>(socialEnum); }
  void ShowIfNotJoined();
  void Join();
  void OnSocialJoinReceive(const Setting& setting);

  ResourceListPtr rewardResourceList;
  bool isGiftWaiting = false;
};
