#pragma once

#include <QString>

#include "platform/runtime/Event.h"

// Asks another app on the phone to show something.
struct Intent {
  QString action;
  QString data;
  // Empty lets the system choose the app.
  QString package;

  bool operator==(const Intent&) const = default;
};

namespace Intents {

inline Event<Intent> Started;

// A desktop has no such apps: the intent is logged.
void StartActivity(const Intent& intent);

}  // namespace Intents
