#pragma once

#include <chrono>
#include <cstdio>

#include "../CpuTime.h"

// A clock that all processes share.
inline double WallMillis() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Tells the benchmark that a launch has come this far.
inline void ReportMilestone(const char* name) {
  std::printf("%s %f %f\n", name, WallMillis(), CpuMillis(CLOCK_PROCESS_CPUTIME_ID));
}
