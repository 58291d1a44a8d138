/*
 * Checks the exact text of analytics events and which reminders remain scheduled. Both tests
 * compare whole lists in order, so an extra, missing or misplaced entry fails them.
 */
#include "Journey.h"
#include "app/analytics/AnalyticManager.h"
#include "app/notifications/NotificationManager.h"
#include "app/shop/ShopItemData.h"
#include "platform/notifications/Notifications.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

class AnalyticManagerTest : public Journey {};

TEST_F(AnalyticManagerTest, EventsTakeTheServicesForm) {
  using enum ResourceType;
  StartAtMenu();
  // Drops the events that starting up has sent.
  analytics.clear();
  const auto gems = ResourceListItem::New(gem, 50);
  const auto mixed =
      ResourceList::New({ResourceListItem::New(goldenChest, 1), gems, ResourceListItem::New(extraDice, -3),
                         ResourceListItem::New(unlimitedTicket, 0, 3599s)});
  // The chest is expected to leave no line, and the loss of 3 dice to become a Sink with a
  // positive amount. The ticket's 3599 seconds are 59 whole minutes, rounded down.
  AnalyticManager::ResourceEvent(mixed, "Chest", "7");
  AnalyticManager::ProgressEvent({"a", "b", "c"});
  // The two calls are expected to leave one line between them, the one with three parts.
  AnalyticManager::ProgressEvent({"a", "b", "c", "d"});
  for (const auto& goods :
       {ResourceList::New({gems}), mixed, ResourceList::New(std::vector<ResourceListItem>{})})
    AnalyticManager::BusinessEvent(ShopItemData(1, {}, "sku", 3'000'000, {}, 0, {}, 0, goods), "Shop");

  EXPECT_THAT(analytics,
              ElementsAre("resource Source gem 50 Chest 7", "resource Sink extraDice 3 Chest 7",
                          "resource Source unlimitedTicket 59 Chest 7", "progression Complete a:b:c",
                          "business IRR 3000000000 gem sku Shop", "business IRR 3000000000 Bundle sku Shop",
                          "business IRR 3000000000 Bundle sku Shop"));
}

TEST(NotificationManager, AReminderClearsOnlyThoseAlreadyShown) {
  const Moment start = Clock::DeviceNow();
  NotificationManager::FreeDiceNotification(1min);
  NotificationManager::FreeDiceNotification(1h);
  Clock::Skip(2min);
  NotificationManager::FreeEntranceNotification(5min);
  using Notifications::Notification;
  // The one-minute reminder was shown before the skip ended, so it is gone, while the one-hour
  // reminder stays. The last was set at start + 2 minutes for 5 minutes later, hence 7. The list
  // is in order of scheduling, not of firing.
  EXPECT_THAT(Notifications::Scheduled(), ElementsAre(testing::Field(&Notification::fireTime, start + 1h),
                                                      testing::Field(&Notification::fireTime, start + 7min)));
}
