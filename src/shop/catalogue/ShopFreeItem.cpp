/*
 * Decides from the settings, the player's stored time and the network clock whether the gift can
 * be collected, must be waited for or is hidden. Initialize alone draws that state; it runs a
 * frame after creation, when the timer finishes and after a successful collection. Collecting goes
 * through ShopHandler, whose reply brings the setting that moves the next time on.
 */
#include "shop/catalogue/ShopFreeItem.h"

#include "app/analytics/AnalyticManager.h"
#include "app/counters/IndicatorEventHandler.h"
#include "app/dialogs/ToastMessageManager.h"
#include "app/notifications/NotificationManager.h"
#include "app/player/User.h"
#include "app/resources/ResourceManager.h"
#include "app/rewards/RewardDialog.h"
#include "foundation/time/NetworkTime.h"
#include "foundation/utility/Statics.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Wait.h"
#include "shop/catalogue/ShopHandler.h"

namespace {

// So that the server agrees that the time has come.
constexpr int graceSeconds = 3;

bool Offered() {
  return Shared<Settings>().Has("Shop", "freeItemEarnId") &&
         Shared<Settings>().Has("Shop", "freeItemInterval");
}

// None unless it is offered and the catalogue holds something to give.
ResourceListPtr Gift() {
  if (!Offered()) return nullptr;
  const ResourceListPtr gift =
      ResourceManager::FindResourceList(Shared<Settings>().GetInt("Shop", "freeItemEarnId"));
  return gift && !gift->resourceItems.empty() ? gift : nullptr;
}

// The default is the present, so a player with no stored time finds the gift due at once.
Moment AvailableTime() {
  return FromUnixMillis(
      Shared<User>().userSettings.GetLong("Shop", "freeItem", ToUnixMillis(NetworkTime::Now())));
}

Millis Interval() { return std::chrono::seconds(Shared<Settings>().GetInt("Shop", "freeItemInterval")); }

}  // namespace

void ShopFreeItem::OnCreated() {
  collectButton->Clicked.Subscribe(this, &ShopFreeItem::CollectClicked);
  timerButton->Clicked.Subscribe(this, &ShopFreeItem::TimerButtonClicked);
  tickTimer->SecondChange.Subscribe(
      this, [this](int seconds) { timerText->text = Statics::SecToStringWithDetail(seconds); });
  tickTimer->Finish.Subscribe(this, &ShopFreeItem::Initialize);
  InitializeWithMenu();
}

// The badge must light before the page is ever shown, but its tab is made after this widget.
Task ShopFreeItem::InitializeWithMenu() {
  co_await NextFrame();
  Initialize();
}

void ShopFreeItem::Initialize() {
  const Moment availableTime = AvailableTime();
  const double secondsLeft = ToSeconds(availableTime - NetworkTime::Now());
  const ResourceListPtr gift = Gift();
  const bool available = gift && secondsLeft <= 0;
  // Comes before the early return, so that a gift which is no longer offered also puts the badge
  // out.
  Shared<ShopIndicatorEventHandler>().ChangeIndicatorValue(available, available ? 1 : 0);
  if (!gift) {
    if (Offered()) Log::Warning("The free gift is left out: its reward list is unknown or empty");
    return setVisible(false);
  }

  // Gift returns no empty list, which front() relies on. Only the first resource is shown here.
  rewardText->text = QString::number(gift->resourceItems.front().Amount());
  collectButton->setVisible(available);
  timerButton->setVisible(!available);
  // With 90 seconds left the timer runs for 93, and its end calls Initialize again.
  if (!available) tickTimer->StartTimer(WholeSeconds(secondsLeft) + graceSeconds);
}

void ShopFreeItem::CollectClicked() {
  Shared<ShopHandler>().CollectFreeItemReceive.SubscribeOnce(this, &ShopFreeItem::CollectFreeItemReceived);
  // Off until the reply, so that a second click cannot send a second request.
  collectButton->interactable = false;
  Shared<ShopHandler>().CollectFreeItem();
}

void ShopFreeItem::TimerButtonClicked() {
  ToastMessageManager::Show("هنوز زمان دریافت تاس هدیه نرسیده است!");
}

void ShopFreeItem::CollectFreeItemReceived(const std::optional<Setting>& nextGift) {
  // Comes before the check, so that the player can try again when nothing was given.
  collectButton->interactable = true;
  if (!nextGift) return;
  // Must precede Initialize, which reads the stored time; the other way round, the gift would
  // still be drawn as due.
  Shared<User>().userSettings.Add(*nextGift);
  Initialize();
  NotificationManager::FreeDiceNotification(Interval());
  RewardDialog::Show(Gift());
  AnalyticManager::DesignEvent({"Buttons", "Shop", "Free"});
}
