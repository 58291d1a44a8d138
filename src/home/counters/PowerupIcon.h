#pragma once

#include "app/counters/ResourceChangeBase.h"
#include "app/resources/UserResourceItem.h"
#include "platform/ui/Button.h"

// A power-up that the player holds: its count, or a countdown while it is unlimited.
class PowerupIcon : public ResourceChangeBase {
  Q_OBJECT
  TEMPLATED(PowerupIcon)

 public:
  REF(UserResourceItem, countResourceItem)
  REF(UserResourceItem, unlimitedResourceItem)
  REF(Button, button)
  // The names of the two resource types.
  VALUE(QString, resourceType, {})
  VALUE(QString, unlimitedResourceType, {})
  // What its dialog says.
  VALUE(QString, about, {})

  void Begin(const UserResource& start) override;
  void Progress(const UserResource& current, const UserResource&) override { UpdateView(current); }
  void End(const UserResource&) override { UpdateView(ResourceInUse()); }

 private:
  void OnStarted() override;
  void OnClick();

  ResourceType Counted() const { return Require(ParseResourceType(resourceType), "the power-up's type"); }
  ResourceType Unlimited() const {
    return Require(ParseResourceType(unlimitedResourceType), "the power-up's type");
  }
  std::optional<UserResource> ResourceInUse() const;
  void UpdateView(const std::optional<UserResource>& resource);
  void ShowUnlimited();
  void ShowCount(int count);
  void SwitchView(bool timed);
};
