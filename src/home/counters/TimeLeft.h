#pragma once

#include "app/player/User.h"
#include "foundation/time/NetworkTime.h"
#include "platform/runtime/Shared.h"

// Whole seconds until the moment; 0 for none or a past one.
inline int SecondsUntil(std::optional<Moment> expiry) {
  return expiry ? std::max(0, WholeSeconds(*expiry - NetworkTime::Now())) : 0;
}

inline int SecondsLeftOf(ResourceType type) {
  return SecondsUntil(Shared<User>().GetResourceExpireDate(type));
}
