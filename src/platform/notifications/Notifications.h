#pragma once

#include <QString>
#include <vector>

#include "platform/runtime/Clock.h"

// The device's local notifications. Each is listed and logged; once UseDesktop has been called, the desktop
// shows it when it is due, while the app runs.
namespace Notifications {

struct Channel {
  QString id;
  QString name;
  int importance = 0;
  QString description;
};

struct Notification {
  QString channelId;
  QString title;
  QString text;
  QString smallIcon;
  QString largeIcon;
  Moment fireTime;
};

void UseDesktop();

bool HasPermission(const QString& permission);
void RequestPermission(const QString& permission);

void RegisterChannel(const Channel& channel);
void Schedule(const Notification& notification);
// Removes those whose time has come; the others stay scheduled.
void CancelAllDisplayed();
const std::vector<Notification>& Scheduled();

}  // namespace Notifications
