#pragma once

#include "platform/runtime/Clock.h"

namespace standin {

// The server's time in milliseconds since the Unix epoch. Changing the device's clock does not move it.
inline qint64 Now() { return ToUnixMillis(Clock::TrueNow()); }

}  // namespace standin
