/*
 * Keeps the scheduled reminders and the granted permissions in one shared NotificationCentre. Once
 * UseDesktop has been called, Schedule also arms a timer for each new reminder; those scheduled
 * before it get none. A timer that fires sends an asynchronous D-Bus call, and the id in its reply
 * is kept so that CancelAllDisplayed can close the reminder on the desktop.
 */
#include "platform/notifications/Notifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>
#include <QSet>
#include <QTimer>
#include <limits>

#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"

namespace {

struct NotificationCentre {
  bool onDesktop = false;
  QSet<QString> permissions;
  std::vector<Notifications::Notification> scheduled;
  // Owns the timers of the reminders still to come and the calls under way.
  QObject pending;
  // As the desktop numbers the reminders that it shows.
  QList<uint> shownIds;
};

NotificationCentre& Centre() { return Shared<NotificationCentre>(); }

QDBusMessage DesktopCall(const QString& method) {
  return QDBusMessage::createMethodCall("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                        "org.freedesktop.Notifications", method);
}

void ShowOnDesktop(const QString& title, const QString& text) {
  QDBusMessage notify = DesktopCall("Notify");
  constexpr int serversOwnTimeout = -1;
  // Order and types must match the Notify signature of the D-Bus interface. The uint{0} says that
  // no earlier notification is replaced; a plain 0 would be sent as a signed int and not match.
  notify << QCoreApplication::applicationName() << uint{0} << QString() << title << text << QStringList()
         << QVariantMap() << serversOwnTimeout;
  // The call does not block the app while the desktop answers. The watcher is a child of
  // `pending`, so it cannot outlive the centre whose list its handler changes.
  auto* call =
      new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(notify), &Centre().pending);
  QObject::connect(call, &QDBusPendingCallWatcher::finished, call, [](QDBusPendingCallWatcher* finished) {
    const QDBusPendingReply<uint> reply = *finished;
    if (reply.isValid()) {
      Centre().shownIds.append(reply.value());
    } else {
      Log::Warning("The desktop did not show a reminder: " + reply.error().message());
    }
    // Deferred, since the watcher is still emitting the signal that runs this handler.
    finished->deleteLater();
  });
}

// Timers of the desktop's own clock, since a reminder is due whether or not the game is drawn.
void RemindOnDesktop(const Notifications::Notification& notification) {
  // A time already past gives 0, which shows the reminder on a coming turn of the event loop. The
  // upper bound keeps the cast to int below within range.
  const qint64 wait = std::clamp<qint64>((notification.fireTime - Clock::DeviceNow()).count(), 0,
                                         std::numeric_limits<int>::max());
  auto* timer = new QTimer(&Centre().pending);
  timer->setSingleShot(true);
  // Whole-second accuracy is enough for a reminder and wakes the machine less often.
  timer->setTimerType(Qt::VeryCoarseTimer);
  // Title and text are captured by value, because the notification is only a reference that may be
  // gone when the timer fires.
  QObject::connect(timer, &QTimer::timeout, timer,
                   [timer, title = notification.title, text = notification.text] {
                     ShowOnDesktop(title, text);
                     timer->deleteLater();
                   });
  timer->start(static_cast<int>(wait));
}

}  // namespace

void Notifications::UseDesktop() { Centre().onDesktop = true; }

bool Notifications::HasPermission(const QString& permission) {
  return Centre().permissions.contains(permission);
}

// Grants at once, without asking anyone: HasPermission is true for this name from here on.
void Notifications::RequestPermission(const QString& permission) { Centre().permissions.insert(permission); }

void Notifications::RegisterChannel(const Channel& channel) {
  Log::Info("[Notifications] channel " + channel.id);
}

void Notifications::Schedule(const Notification& notification) {
  const auto time = QDateTime::fromMSecsSinceEpoch(ToUnixMillis(notification.fireTime));
  Log::Info("[Notifications] at " + time.toString(Qt::ISODate) + ": " + notification.title);
  // The entry outlives its timer: showing a reminder does not remove it from the list,
  // CancelAllDisplayed does.
  Centre().scheduled.push_back(notification);
  if (Centre().onDesktop) RemindOnDesktop(notification);
}

void Notifications::CancelAllDisplayed() {
  // Judged by the device's clock, so ShiftDevice changes what counts as due. A reminder due at
  // this very millisecond goes too.
  std::erase_if(Centre().scheduled,
                [](const Notification& each) { return each.fireTime <= Clock::DeviceNow(); });
  // The list is emptied as it is read, so each id is closed once. An id whose reply arrives later
  // waits for the next call.
  for (const uint id : std::exchange(Centre().shownIds, {})) {
    QDBusMessage close = DesktopCall("CloseNotification");
    close << id;
    QDBusConnection::sessionBus().send(close);
  }
}

const std::vector<Notifications::Notification>& Notifications::Scheduled() { return Centre().scheduled; }
