/*
 * Serves calendar, monotonic and game time from one set of variables. Calendar and monotonic time
 * read the system until MakeStepped, and afterwards a fixed origin plus counted seconds. Game time
 * moves only in BeginFrame, in both modes.
 */
#include "platform/runtime/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

namespace {

constexpr double longestFrame = 0.1;

Moment SystemNow() { return std::chrono::floor<Millis>(std::chrono::system_clock::now()); }

// Unlike std::chrono::steady_clock this one runs during suspend.
double BootSeconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct SteppedTime {
  Moment origin;
  double seconds = 0;
};

// Read during static initialisation, so Monotonic counts from the program's loading.
const double startSeconds = BootSeconds();
std::optional<SteppedTime> stepped;
Millis deviceShift{};
double gameTime = 0;
double frameTime = 0;
double timeScale = 1;
qint64 frameCount = 0;

}  // namespace

Moment Clock::TrueNow() {
  return stepped ? stepped->origin + Millis(std::llround(stepped->seconds * 1000)) : SystemNow();
}

Moment Clock::DeviceNow() { return TrueNow() + deviceShift; }

double Clock::Monotonic() { return stepped ? stepped->seconds : BootSeconds() - startSeconds; }

double Clock::Time() { return gameTime; }

double Clock::FrameTime() { return frameTime; }

qint64 Clock::FrameCount() { return frameCount; }

void Clock::SetTimeScale(double scale) { timeScale = scale; }

void Clock::MakeStepped() {
  // A whole second, so that every run meets the one-second tick on the same frames.
  stepped = SteppedTime{std::chrono::floor<std::chrono::seconds>(SystemNow())};
  deviceShift = {};
  gameTime = 0;
  timeScale = 1;
}

bool Clock::IsStepped() { return stepped.has_value(); }

// Throws std::bad_optional_access unless MakeStepped came first. Game time and the frame count
// stay where they are.
void Clock::Skip(Millis span) { stepped.value().seconds += ToSeconds(span); }

void Clock::ShiftDevice(Millis span) { deviceShift += span; }

void Clock::BeginFrame(double elapsedSeconds) {
  // Stepped time takes the whole span, unclamped and unscaled. With a scale of 0.5, a step of 2 s
  // moves it by 2 s but game time by only 0.05 s.
  if (stepped) stepped->seconds += elapsedSeconds;
  // Clamped before scaling, so a scale of 2 can still give a frame of 0.2 s.
  frameTime = std::min(elapsedSeconds, longestFrame) * timeScale;
  gameTime += frameTime;
  ++frameCount;
}
