/*
 * Sends icons from a spawn point to a counter for each buffered resource gain. AnimateResources
 * runs when the home page is entered, when the last dialog closes, or a frame after a change with
 * no dialog open. For each route it takes the buffered change and calls Fly, which drives the
 * target counter through Begin, Progress and End. The subscriptions hang on one owner that is
 * emptied when the component is disabled.
 */
#include "app/counters/ResourceChangeAnimation.h"

#include "app/counters/MenuPages.h"
#include "app/counters/ResourceChangeBase.h"
#include "app/dialogs/DialogManager.h"
#include "app/player/User.h"
#include "app/resources/ResourceItem.h"
#include "app/sound/SoundManager.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Templates.h"
#include "platform/runtime/Wait.h"

void ResourceChangeAnimation::AnimateResources() {
  auto& buffer = Shared<ResourceChangeHandler>();
  for (const ResourceAnimationMap* route : resourceAnimationMaps) {
    const ResourceType type = Require(ParseResourceType(route->resourceType), "the flying resource's type");
    if (buffer.HasChanges(type)) Fly(buffer.Get(type), *route);
  }
}

void ResourceChangeAnimation::OnEnabled() {
  for (const ResourceAnimationMap* route : resourceAnimationMaps) {
    // A target that is not a ResourceChangeBase still receives icons, but has no number to drive.
    if (auto* counter = qobject_cast<ResourceChangeBase*>(route->resourceTargetTransform))
      counter->receivesFlights = true;
  }
  MenuPages::Home().OnPageEnter.Subscribe(&listening, [this] { AnimateResources(); });
  DialogManager::Instance().DialogClosed.Subscribe(&listening, [this] {
    // Closing one of several dialogs does not start a flight while another is still showing.
    if (!DialogManager::Instance().IsShowing()) AnimateResources();
  });
  // A gain with nothing open, such as a purchase verified after its reward was collected, would otherwise
  // wait for the next dialog to close.
  Shared<User>().ResourceChanged.Subscribe(&listening, [this](auto&&...) {
    if (!DialogManager::Instance().IsShowing()) waitingGain = FlyUnlessADialogOpens();
  });
}

Task ResourceChangeAnimation::FlyUnlessADialogOpens() {
  // The reply that brought the gain may still open a dialog of its own, which flies it when it closes.
  co_await NextFrame();
  // Asked again, because a dialog may have opened during the frame; its closing then starts the
  // flight.
  if (!DialogManager::Instance().IsShowing()) AnimateResources();
}

void ResourceChangeAnimation::Fly(const ResourceChange& change, const ResourceAnimationMap& route) {
  const qint64 gain = change.Gain();
  // A loss or an unchanged value has nothing to fly. This also keeps zero and negative gains out
  // of the count below.
  if (gain <= 0) return;
  const qint64 count = std::min<qint64>(gain, maximumVisibleResourceCount);

  const QUrl picture = ResourcePicture(change.type);
  CurrencyAnimator::Icons icons;
  while (std::ssize(icons) < count) {
    icons.emplace_back(Instantiate(resourceImageTemplate, resourceParentTransform, {{"source", picture}}));
  }

  const Ref<ResourceChangeBase> counter = qobject_cast<ResourceChangeBase*>(route.resourceTargetTransform);
  // Called before the icons start, so the counter begins at the old value and rises as they land.
  if (counter) counter->Begin(change.before);
  // Captures by value, since the icons land after Fly has returned. The counter is tested at each
  // landing because it may be gone by then.
  const auto landed = [=](int index) {
    SoundManager::PlaySingleClip("coin");
    UserResource running = change.before;
    // Whole-number division comes first: a gain of 12 with five icons adds 2 for each landing,
    // reaching 10 at the last. The missing 2 arrive with End, which gets the final value. A gain
    // of 3 flies three icons worth 1 each.
    running.value = static_cast<int>(running.value + gain / count * (index + 1));
    if (counter) counter->Progress(running, change.now);
  };
  const auto allLanded = [=] {
    if (counter) counter->End(change.now);
  };
  CurrencyAnimator::SpawnFromPoolAndAnimateCurrencies(
      this, icons, Space::Center(route.resourceSpawnTransform), route.resourceTargetTransform,
      currencyAnimationOptions, allLanded, landed);
}
