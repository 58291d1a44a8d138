#include "platform/notifications/Notifications.h"

#include <QDateTime>
#include <QSet>

#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"

namespace {

struct NotificationCentre {
  QSet<QString> permissions;
  std::vector<Notifications::Notification> scheduled;
};

NotificationCentre& Centre() { return Shared<NotificationCentre>(); }

}  // namespace

bool Notifications::HasPermission(const QString& permission) {
  return Centre().permissions.contains(permission);
}

void Notifications::RequestPermission(const QString& permission) { Centre().permissions.insert(permission); }

void Notifications::RegisterChannel(const Channel& channel) {
  Log::Info("[Notifications] channel " + channel.id);
}

void Notifications::Schedule(const Notification& notification) {
  const auto time = QDateTime::fromMSecsSinceEpoch(ToUnixMillis(notification.fireTime));
  Log::Info("[Notifications] at " + time.toString(Qt::ISODate) + ": " + notification.title);
  Centre().scheduled.push_back(notification);
}

void Notifications::CancelAllDisplayed() {
  std::erase_if(Centre().scheduled,
                [](const Notification& each) { return each.fireTime <= Clock::DeviceNow(); });
}

const std::vector<Notifications::Notification>& Notifications::Scheduled() { return Centre().scheduled; }
