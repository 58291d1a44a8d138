#pragma once

#include "platform/runtime/Clock.h"

// The server's clock. Every expiry is tested against it, because the player can change the device's.
class NetworkTime {
 public:
  // Year 1: the clock counts from here until the first login.
  static constexpr Moment earliest{Millis(earliestUnixMillis)};

  static Moment Now();
  // `clock` is the server's time in Unix milliseconds.
  static void UpdateTime(qint64 clock);

 private:
  Moment serverTimeStamp = earliest;
  double realTimeStamp = 0;
};
