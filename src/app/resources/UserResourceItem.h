#pragma once

#include "app/resources/Resource.h"
#include "foundation/time/TickTimer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

class User;

// A live counter of one of the player's holdings; it counts a timed one down.
class UserResourceItem : public Component {
  Q_OBJECT
  TEMPLATED(UserResourceItem)

 public:
  REF(Picture, image)
  REF(Label, amountText)
  REF(TickTimer, timer)

  // Raises one of the two events at once.
  void Initialize(ResourceType type, User& user);
  void OverrideValue(int value) { amountText->text = QString::number(value); }

  // The player holds none, or its time is over.
  Event<> ResourceExpired;
  Event<> ResourceUpdated;

 private:
  void CheckResource(const std::optional<UserResource>& holding);
  void CountDown(int seconds);
  void ShowTimeLeft(int seconds);

  Owner following;
  Owner counting;
};
