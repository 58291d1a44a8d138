#pragma once

#include <QtGlobal>
#include <algorithm>
#include <chrono>

using Millis = std::chrono::duration<qint64, std::milli>;
using Moment = std::chrono::sys_time<Millis>;

// Times and spans that come from outside are held to the years 1 to 9999, so that sums and differences of a
// few of them stay far from overflowing: a server may well send the largest long for "never".
constexpr qint64 earliestUnixMillis = -62'135'596'800'000;
constexpr qint64 latestUnixMillis = 253'402'300'799'999;
inline Moment FromUnixMillis(qint64 milliseconds) {
  return Moment(Millis(std::clamp(milliseconds, earliestUnixMillis, latestUnixMillis)));
}
inline Millis SpanFromMillis(qint64 milliseconds) {
  constexpr qint64 longest = latestUnixMillis - earliestUnixMillis;
  return Millis(std::clamp(milliseconds, -longest, longest));
}
inline qint64 ToUnixMillis(Moment moment) { return moment.time_since_epoch().count(); }
inline double ToSeconds(Millis span) { return static_cast<double>(span.count()) / 1000; }
// Whole seconds for a countdown, held to ±31 years: a time that came from outside may lie ages away, and a
// plain cast of it to int is undefined.
inline int WholeSeconds(double seconds) {
  constexpr double longest = 1e9;
  return seconds == seconds ? static_cast<int>(std::clamp(seconds, -longest, longest)) : 0;
}
inline int WholeSeconds(Millis span) { return WholeSeconds(ToSeconds(span)); }

// The one source of time. It is the machine's until a test makes it stepped.
namespace Clock {

// The calendar time that a server sees: ShiftDevice does not move it.
Moment TrueNow();
// The device's calendar clock, which the player can change.
Moment DeviceNow();
// Seconds since the app started, suspended time included.
double Monotonic();

// Game time in seconds: it moves once a frame, by the frame time.
double Time();
// Scaled, and clamped after a stall.
double FrameTime();
qint64 FrameCount();
void SetTimeScale(double scale);

// From here on time passes only through FrameLoop::Step and Skip.
void MakeStepped();
bool IsStepped();
// Passes stepped time without a frame, as a suspended device does.
void Skip(Millis span);
// Changes the device's calendar clock alone.
void ShiftDevice(Millis span);

// For the frame loop.
void BeginFrame(double elapsedSeconds);

}  // namespace Clock
