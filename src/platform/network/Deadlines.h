#pragma once

#include <QtGlobal>

// How long the app waits on a slow phone network before it takes the other side for gone. Each counts game
// time, which stands still while the app is paused, so a long pause never spends one.
namespace Deadlines {

// The pace that every transfer, a web answer or a game message, must keep to count as alive (see
// TransferPace): the bytes that each window from its start must bring. Six transfers that share one 11 KB/s
// link bring ten times as much, and a window holds a stall of 40 s or an answer that begins 25 s late, while
// one that stalls or drips from the start has ended before a player would give up on it.
constexpr double paceWindowSeconds = 45;
constexpr qint64 slowestBytesPerWindow = 8 << 10;

// Each step of the start-up, from the app's asking to the server's answer. One that falls due while a message
// is still arriving waits for it, since that message's own pace bounds it, but for no message after it.
constexpr double handshake = 30;
constexpr double loginReply = 30;
constexpr double signup = 30;
constexpr double logoutReply = 30;
constexpr double loginPayload = 60;

}  // namespace Deadlines
