/*
 * Checks the rule that ends transfers which are too slow, with invented byte schedules and times
 * instead of a network or clock. FirstGone plays a schedule second by second into a TransferPace
 * and returns when it is first judged gone; the tables and the last test pin down windows of 45 s
 * that each need 8 KB.
 */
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
  // The bytes of a second are counted before the judgement at its end. Those of second 44 thus
  // still belong to the window that ends at 45, and those of second 45 to the next.
  for (int second = 0; second < 600; ++second) {
    pace.Count(bytes(second));
    if (pace.IsGone(start + second + 1)) return second + 1;
  }
  return std::nullopt;
}

}  // namespace

TEST(TransferPace, EndsAStallADripAndAFalseSizeWithinAMinuteAndLetsAPoorButHonestLinkRun) {
  constexpr qint64 kilobyte = 1024;
  // 180 bytes a second make 8100 in a window, short of the 8192 needed. A link that dies at 80 s
  // has already brought enough for the window up to 90, so it is only gone at 135, after a whole
  // empty window.
  const Case cases[] = {
      {"one kilobyte, then nothing", [](int s) { return s == 0 ? kilobyte : 0; }, 45},
      {"a byte a second", [](int) { return 1; }, 45},
      {"a byte every five seconds", [](int s) { return s % 5 == 0 ? 1 : 0; }, 45},
      {"nothing ever", [](int) { return 0; }, 45},
      {"a little below the slowest pace", [](int) { return 180; }, 45},
      {"nothing for 70 s, then 30 KB/s", [](int s) { return s < 70 ? 0 : 30 * kilobyte; }, 45},
      {"30 KB/s, then the link dies at 80 s", [](int s) { return s < 80 ? 30 * kilobyte : 0; }, 135},
      {"30 KB/s, then a drip from 100 s", [](int s) { return s < 100 ? 30 * kilobyte : s % 5 == 0; }, 180},
      {"the slowest pace exactly, at each window's start",
       [](int s) { return s % 45 == 0 ? 8 * kilobyte : 0; }, std::nullopt},
      {"one of six that share 11 KB/s", [](int) { return 11 * kilobyte / 6; }, std::nullopt},
      {"nothing for 40 s, then 30 KB/s", [](int s) { return s < 40 ? 0 : 30 * kilobyte; }, std::nullopt},
      {"nothing for 25 s, then 10 KB/s", [](int s) { return s < 25 ? 0 : 10 * kilobyte; }, std::nullopt},
      {"3 KB/s with a stall from 30 s to 70 s", [](int s) { return s >= 30 && s < 70 ? 0 : 3 * kilobyte; },
       std::nullopt},
      {"100 KB in a burst every 25 s", [](int s) { return s % 25 == 0 ? 100 * kilobyte : 0; }, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstGone(c.bytes), c.goneAt) << c.name;
}

TEST(TransferPace, StaysGoneAndJudgesOnlyAtAWindowsEnd) {
  TransferPace pace(0);
  EXPECT_EQ(pace.WindowEnd(), 45);
  EXPECT_FALSE(pace.IsGone(44.9));
  // Exactly 8 KB is enough to pass, and the next window then begins.
  pace.Count(8 << 10);
  EXPECT_FALSE(pace.IsGone(45));
  EXPECT_EQ(pace.WindowEnd(), 90);
  // Nothing in the second window, and bytes after the judgement change nothing.
  EXPECT_TRUE(pace.IsGone(90));
  pace.Count(1 << 20);
  EXPECT_TRUE(pace.IsGone(91));
  EXPECT_TRUE(pace.IsGone(200));
}
