/*
 * Shows either a count or a countdown for one power-up, switching between two sibling items.
 * Start-up and the end of a resource animation ask ResourceInUse() which of the two types applies,
 * while Progress() goes by the resource it is handed. UpdateView() then picks the look and hides
 * the icon if there is no resource.
 */
#include "home/counters/PowerupIcon.h"

#include "app/resources/ResourceManager.h"
#include "home/counters/MenuPowerupInfoDialog.h"
#include "home/counters/TimeLeft.h"

void PowerupIcon::Begin(const UserResource& start) {
  SwitchView(start.expireDate.has_value());
  // The animated resource may be the unlimited type, whose value must not land in the count label.
  if (start.GetResourceType() == Counted()) countResourceItem->OverrideValue(start.value);
}

void PowerupIcon::OnStarted() {
  button->Clicked.Subscribe(this, &PowerupIcon::OnClick);
  unlimitedResourceItem->ResourceExpired.Subscribe(this,
                                                   [this] { ShowCount(Shared<User>().Item(Counted())); });
  unlimitedResourceItem->ResourceUpdated.Subscribe(this, &PowerupIcon::ShowUnlimited);
  countResourceItem->Initialize(Counted(), Shared<User>());
  Shared<User>().ResourceChanged.Subscribe(this,
                                           [this](ResourceType type, const auto&, const UserResource& now) {
                                             // Only the number changes here; which item is visible
                                             // is left to the other paths.
                                             if (type == Counted() && !now.expireDate)
                                               countResourceItem->OverrideValue(Shown(type, now.value));
                                           });
  unlimitedResourceItem->Initialize(Unlimited(), Shared<User>());
  UpdateView(ResourceInUse());
}

void PowerupIcon::OnClick() { MenuPowerupInfoDialog::Show(Counted(), Unlimited(), about); }

std::optional<UserResource> PowerupIcon::ResourceInUse() const {
  const User& user = Shared<User>();
  return user.FindResource(Statics::Id(user.HasUnlimitedResource(Unlimited()) ? Unlimited() : Counted()));
}

void PowerupIcon::UpdateView(const std::optional<UserResource>& resource) {
  if (!resource) return setVisible(false);
  // An absent expiry date compares as less than any moment, so a plain counted resource falls
  // through to ShowCount().
  if (resource->expireDate >= NetworkTime::Now()) return ShowUnlimited();
  ShowCount(resource->value);
}

void PowerupIcon::ShowUnlimited() {
  SwitchView(true);
  setVisible(true);
}

void PowerupIcon::ShowCount(int count) {
  SwitchView(false);
  countResourceItem->OverrideValue(count);
  // A count of zero hides the whole icon, button included.
  setVisible(count > 0);
}

void PowerupIcon::SwitchView(bool timed) {
  unlimitedResourceItem->setVisible(timed);
  countResourceItem->setVisible(!timed);
}
