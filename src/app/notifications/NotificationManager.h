#pragma once

#include "platform/runtime/Clock.h"

// The game's two reminders.
namespace NotificationManager {

// Clears what is shown and registers the channel.
void Initialize();

void FreeDiceNotification(Millis delay);
void FreeEntranceNotification(Millis delay);

}  // namespace NotificationManager
