#pragma once

#include <QtGlobal>

// How long the app waits on a slow phone network before it takes the other side for gone. Each counts game
// time, which stands still while the app is paused, so a long pause never spends one.
namespace Deadlines {

// The pace that every transfer, a web answer or a game message, must keep to count as alive (see
// TransferPace): the slowest rate, a grace from its start before the first judgement, and the windows that
// follow it.
constexpr qint64 slowestBytesPerSecond = 2048;
constexpr double paceGraceSeconds = 30;
constexpr double paceWindowSeconds = 30;

// Each step of the start-up, from the app's asking to the server's answer. One that falls due while a message
// is still arriving waits for it, since that message's own pace bounds it.
constexpr double handshake = 30;
constexpr double loginReply = 30;
constexpr double signup = 30;
constexpr double logoutReply = 30;
constexpr double loginPayload = 60;

// The reply to a request after the start-up, from its asking: none is longer than the login payload, so none
// is given longer.
constexpr double reply = loginPayload;

}  // namespace Deadlines
