#pragma once

#include <functional>

#include "platform/runtime/Task.h"

// Things to co_await. A timed wait lasts until the next frame at least, even for 0 seconds.
[[nodiscard]] Task Wait(double seconds);
[[nodiscard]] Task WaitUnscaled(double seconds);
[[nodiscard]] Task NextFrame();
// Tests the condition at once and then every frame.
[[nodiscard]] Task WaitUntil(std::function<bool()> condition);
