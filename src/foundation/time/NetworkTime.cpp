/*
 * Adds the monotonic time since the last update to the server's time, so changing the device's
 * clock has no effect.
 */
#include "foundation/time/NetworkTime.h"

#include <cmath>

#include "platform/runtime/Shared.h"

Moment NetworkTime::Now() {
  const auto& instance = Shared<NetworkTime>();
  // 2.5 seconds after an update, this adds 2500 ms.
  return instance.serverTimeStamp +
         Millis(std::llround((Clock::Monotonic() - instance.realTimeStamp) * 1000));
}

void NetworkTime::UpdateTime(qint64 clock) {
  auto& instance = Shared<NetworkTime>();
  instance.serverTimeStamp = FromUnixMillis(clock);
  instance.realTimeStamp = Clock::Monotonic();
}
