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
#include "platform/runtime/Wait.h"
#include "shop/catalogue/ShopHandler.h"

namespace {

// So that the server agrees that the time has come.
constexpr int graceSeconds = 3;

bool Enable() {
  return Shared<Settings>().Has("Shop", "freeItemEarnId") &&
         Shared<Settings>().Has("Shop", "freeItemInterval");
}

Moment AvailableTime() {
  return FromUnixMillis(
      Shared<User>().userSettings.GetLong("Shop", "freeItem", ToUnixMillis(NetworkTime::Now())));
}

ResourceListPtr Gift() {
  return ResourceManager::GetResourceList(Shared<Settings>().GetInt("Shop", "freeItemEarnId"));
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
  const bool available = Enable() && secondsLeft <= 0;
  Shared<ShopIndicatorEventHandler>().ChangeIndicatorValue(available, available ? 1 : 0);
  if (!Enable()) return setVisible(false);

  rewardText->text = QString::number(Require(Gift(), "the free gift").resourceItems.at(0).Amount());
  collectButton->setVisible(available);
  timerButton->setVisible(!available);
  if (!available) tickTimer->StartTimer(WholeSeconds(secondsLeft) + graceSeconds);
}

void ShopFreeItem::CollectClicked() {
  Shared<ShopHandler>().CollectFreeItemReceive.SubscribeOnce(this, &ShopFreeItem::CollectFreeItemReceived);
  collectButton->interactable = false;
  Shared<ShopHandler>().CollectFreeItem();
}

void ShopFreeItem::TimerButtonClicked() {
  ToastMessageManager::Show("هنوز زمان دریافت تاس هدیه نرسیده است!");
}

void ShopFreeItem::CollectFreeItemReceived(const std::optional<Setting>& nextGift) {
  collectButton->interactable = true;
  if (!nextGift) return;
  Shared<User>().userSettings.Add(*nextGift);
  Initialize();
  NotificationManager::FreeDiceNotification(Interval());
  RewardDialog::Show(Gift());
  AnalyticManager::DesignEvent({"Buttons", "Shop", "Free"});
}
