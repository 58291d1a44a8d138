#include "platform/runtime/Log.h"

#include <QDebug>

#include "platform/runtime/Shared.h"

namespace {

struct LogSwitch {
  bool on = true;
};

}  // namespace

void Log::Info(const QString& text) {
  if (IsEnabled()) qInfo().noquote() << text;
}

void Log::Warning(const QString& text) {
  if (IsEnabled()) qWarning().noquote() << text;
}

void Log::Error(const QString& text) {
  if (IsEnabled()) qCritical().noquote() << text;
}

void Log::SetEnabled(bool enabled) { Shared<LogSwitch>().on = enabled; }

bool Log::IsEnabled() { return Shared<LogSwitch>().on; }
