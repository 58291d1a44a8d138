/*
 * Logs an intent and then raises it synchronously to the subscribers of Started.
 */
#include "platform/intents/Intents.h"

#include "platform/runtime/Log.h"

void Intents::StartActivity(const Intent& intent) {
  Log::Info(QString("Intent %1 %2 %3").arg(intent.action, intent.data, intent.package));
  Started.Raise(intent);
}
