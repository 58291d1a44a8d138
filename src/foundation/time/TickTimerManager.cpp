/*
 * Raises each device second passed since the last frame.
 */
#include "foundation/time/TickTimerManager.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"

namespace {

qint64 DeviceSecond() { return ToUnixMillis(Clock::DeviceNow()) / 1000; }

}  // namespace

TickTimerManager* TickTimerManager::Instance() { return Shared<Ref<TickTimerManager>>(); }

void TickTimerManager::OnCreated() {
  if (IsAlive(Instance())) Log::Warning("more than one instance of TickTimerManager");
  Shared<Ref<TickTimerManager>>() = this;
  RequestFrames();
}

// Starting from 0 would raise every second since 1970.
void TickTimerManager::OnStarted() { previousSecond = DeviceSecond(); }

void TickTimerManager::OnFrame() {
  // Two ticking managers would raise each second twice.
  if (Instance() != this) return;
  // From 100 to 103 it raises 101, 102 and 103. A clock set back raises nothing until it passes
  // the last second again.
  for (const qint64 now = DeviceSecond(); previousSecond < now;) SecondChange.RaiseGuarded(++previousSecond);
}
