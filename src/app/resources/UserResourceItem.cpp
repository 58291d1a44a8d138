/*
 * Keeps a label in step with one holding of the player. Initialize subscribes to changes and
 * checks the present state once; both ways lead to CheckResource, which shows a plain balance,
 * starts a countdown or reports the holding as expired.
 */
#include "app/resources/UserResourceItem.h"

#include "app/player/User.h"
#include "app/resources/ResourceItem.h"
#include "app/resources/ResourceManager.h"
#include "foundation/time/NetworkTime.h"
#include "foundation/utility/Statics.h"

void UserResourceItem::Initialize(ResourceType type, User& user) {
  image->source = ResourcePicture(type);
  // A second call may name another type, and the old subscription would go on writing to the same
  // label.
  following.DropAll();
  user.ResourceChanged.Subscribe(
      &following,
      Bind([this, type](ResourceType changed, const std::optional<UserResource>&, const UserResource& now) {
        if (changed == type) CheckResource(now);
      }));
  CheckResource(user.FindResource(Statics::Id(type)));
}

void UserResourceItem::CheckResource(const std::optional<UserResource>& holding) {
  // The listeners of an earlier countdown go first, or its ticks would overwrite what is shown
  // next.
  counting.DropAll();
  if (!holding) {
    OverrideValue(0);
    ResourceExpired.Raise();
  } else if (!holding->expireDate) {
    OverrideValue(holding->value);
    ResourceUpdated.Raise();
  } else {
    // An expiry that has passed gives a negative span, which CountDown treats as over.
    CountDown(WholeSeconds(*holding->expireDate - NetworkTime::Now()));
  }
}

void UserResourceItem::CountDown(int seconds) {
  // The timer takes its first step at once, so with less than two seconds there is nothing to count.
  if (seconds < 2) return ResourceExpired.Raise();

  timer->StartTimer(seconds);
  timer->SecondChange.Subscribe(&counting, Bind([this](int left) { ShowTimeLeft(left); }));
  timer->Finish.Subscribe(&counting, [this] { ResourceExpired.Raise(); });
  ShowTimeLeft(seconds);
  ResourceUpdated.Raise();
}

void UserResourceItem::ShowTimeLeft(int seconds) {
  amountText->text = Statics::SecToStringWithDetail(seconds);
}
