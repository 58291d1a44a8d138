#pragma once

#include <QString>

#include "platform/runtime/Clock.h"

namespace TimeUtility {

// "So long ago" in its largest whole unit, by the server's clock.
QString GetElapsedTimeAsString(Moment moment);

}  // namespace TimeUtility
