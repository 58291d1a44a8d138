#pragma once

#include "platform/runtime/Wait.h"

namespace DelayService {

// A wait that ignores the time scale.
[[nodiscard]] inline Task WaitForDelayStatic(double seconds) { return WaitUnscaled(seconds); }

}  // namespace DelayService
