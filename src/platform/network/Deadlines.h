#pragma once

#include <QtGlobal>

// How long the app waits on a slow phone network before it takes the other side for gone. Each counts game
// time, which stands still while the app is paused, so a long pause never spends one.
namespace Deadlines {

// From the first byte of a server's message to its last. The login payload is the longest.
constexpr double messageSeconds = 60;

// The pace that a transfer must keep to count as alive (see TransferPace): the slowest rate, a grace from its
// start before the first judgement, and the windows that follow it.
constexpr qint64 slowestBytesPerSecond = 2048;
constexpr double paceGraceSeconds = 30;
constexpr double paceWindowSeconds = 30;

// Each step of the start-up, from the app's asking to the server's answer.
constexpr double handshake = 30;
constexpr double loginReply = 30;
constexpr double signup = 30;
constexpr double logoutReply = 30;
constexpr double loginPayload = 60;

}  // namespace Deadlines
