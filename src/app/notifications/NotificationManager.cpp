/*
 * Schedules the game's reminders as local notifications on one channel. Initialize has to run
 * first, since each reminder names the channel that it registers. Both public reminders go through
 * Remind with their own text and delay.
 */
#include "app/notifications/NotificationManager.h"

#include "platform/notifications/Notifications.h"

namespace {

constexpr auto channelId = "Tumbik";
// Android asks the user for this permission at run time from version 13 on.
constexpr auto postPermission = "android.permission.POST_NOTIFICATIONS";
constexpr int defaultImportance = 3;

void Remind(const QString& title, const QString& text, Millis delay) {
  // The answer is not waited for: the reminder is scheduled in the same call whatever the user
  // decides.
  if (!Notifications::HasPermission(postPermission)) Notifications::RequestPermission(postPermission);
  Notifications::CancelAllDisplayed();
  // Counted from the device's clock: a delay of 3,600,000 ms falls due one hour from now.
  Notifications::Schedule({.channelId = channelId,
                           .title = title,
                           .text = text,
                           .smallIcon = "small_icon",
                           .largeIcon = "large_icon",
                           .fireTime = Clock::DeviceNow() + delay});
}

}  // namespace

void NotificationManager::Initialize() {
  Notifications::CancelAllDisplayed();
  Notifications::RegisterChannel({.id = channelId,
                                  .name = "Default_Channel",
                                  .importance = defaultImportance,
                                  .description = "Generic notifications"});
}

void NotificationManager::FreeDiceNotification(Millis delay) {
  Remind("تاس رایگان آماده است!", "می توانید تاس رایگان خود را از قسمت فروشگاه Dornel دریافت کنید!", delay);
}

void NotificationManager::FreeEntranceNotification(Millis delay) {
  Remind("رایگان بازی کن!", "همین الان به بازی برگرد تا در تورنمنت رایگان بازی کنی!", delay);
}
