#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/network/TransferPace.h"

namespace {

// The bytes that come in each second of a transfer, from its start.
using Schedule = std::function<qint64(int second)>;

struct Case {
  const char* name;
  Schedule bytes;
  // The second at which the transfer is judged gone, or none within ten minutes.
  std::optional<int> goneAt;
};

std::optional<int> FirstGone(const Schedule& bytes) {
  constexpr double start = 1000;
  TransferPace pace(start);
  for (int second = 0; second < 600; ++second) {
    pace.Count(bytes(second));
    if (pace.IsGone(start + second + 1)) return second + 1;
  }
  return std::nullopt;
}

}  // namespace

TEST(TransferPace, EndsAStallADripAndAFalseSizeWithinAMinuteAndLetsASteadyTransferRun) {
  const Case cases[] = {
      {"one kilobyte, then nothing", [](int s) { return s == 0 ? 1024 : 0; }, 30},
      {"a byte every ten seconds", [](int s) { return s % 10 == 0 ? 1 : 0; }, 30},
      {"a little below the slowest rate", [](int) { return 2000; }, 30},
      {"nothing ever", [](int) { return 0; }, 30},
      {"30 KB/s, then the link dies at 80 s", [](int s) { return s < 80 ? 30 << 10 : 0; }, 120},
      {"30 KB/s, then a drip from 100 s", [](int s) { return s < 100 ? 30 << 10 : s % 5 == 0; }, 150},
      {"the slowest rate exactly", [](int) { return 2048; }, std::nullopt},
      {"a steady 3 KB/s", [](int) { return 3 << 10; }, std::nullopt},
      {"100 KB in a burst every 25 s", [](int s) { return s % 25 == 0 ? 100 << 10 : 0; }, std::nullopt},
      {"a slow start that keeps up later", [](int s) { return s < 20 ? 0 : 8 << 10; }, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstGone(c.bytes), c.goneAt) << c.name;
}

TEST(TransferPace, StaysGoneAndJudgesOnlyAtAWindowsEnd) {
  TransferPace pace(0);
  EXPECT_EQ(pace.WindowEnd(), 30);
  EXPECT_FALSE(pace.IsGone(29.9));
  pace.Count(60 << 10);
  EXPECT_FALSE(pace.IsGone(30));
  EXPECT_EQ(pace.WindowEnd(), 60);
  // Nothing in the second window, and bytes after the judgement change nothing.
  EXPECT_TRUE(pace.IsGone(60));
  pace.Count(1 << 20);
  EXPECT_TRUE(pace.IsGone(61));
  EXPECT_TRUE(pace.IsGone(200));
}
