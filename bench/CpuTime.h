#pragma once

#include <ctime>

// Processor time so far in milliseconds, which a busy machine distorts far less than the wall clock's.
inline double CpuMillis(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}
