/*
 * Slows down what is written to sockets. Send queues bytes per socket, and one Pump coroutine for
 * each socket writes them out tick by tick until its queue is empty or the socket is gone, then
 * removes the stream. The pumps share the count of moving streams, by which the common rate is
 * divided, and the stall, which holds all of them.
 */
#include "standin/web/Link.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Wait.h"

namespace standin {
namespace {

constexpr double tick = 0.05;

}  // namespace

void Link::Heal() {
  sharedBytesPerSecond = bytesPerSecondEach = 0;
  delaySeconds = stallSeconds = stalledUntil = 0;
  stallWhen = nullptr;
  webPaths = "/";
  game = true;
  for (auto& [key, stream] : streams) {
    // Parts still waiting out their delay become due, so their pumps take them up at the next
    // tick.
    for (Part& part : stream.parts) part.dueAt = 0;
  }
}

bool Link::Shapes() const {
  return sharedBytesPerSecond > 0 || bytesPerSecondEach > 0 || delaySeconds > 0 || stallWhen;
}

void Link::Send(QTcpSocket* socket, QByteArray bytes) {
  // Pump relies on this: it writes at least one byte of a part, which an empty one does not have.
  if (bytes.isEmpty()) return;
  auto [stream, isNew] = streams.try_emplace(socket);
  // A socket that has gone may leave its address to a new one before its stream ends.
  if (!stream->second.socket) stream->second.parts.clear();
  stream->second.socket = socket;
  stream->second.parts.push_back({std::move(bytes), Clock::Time() + delaySeconds});
  // A running pump finds the new part by itself; a second one would write to the same socket out
  // of turn.
  if (isNew) Pump(socket);
}

bool Link::IsSending(const QTcpSocket* socket) const { return streams.contains(socket); }

bool Link::IsStalled() {
  const double now = Clock::Time();
  if (stallWhen && stallWhen()) {
    // Cleared when it first holds, so that the stall cannot start again.
    stallWhen = nullptr;
    stalledUntil = now + stallSeconds;
  }
  return now < stalledUntil;
}

Task Link::Pump(const QTcpSocket* key) {
  // References into a std::map survive changes to other entries, so this one stays valid across
  // the waits. The key serves only for lookup and is not dereferenced, as its socket may be gone.
  Stream& stream = streams.at(key);
  const auto connected = [&] {
    return stream.socket && stream.socket->state() == QAbstractSocket::ConnectedState;
  };
  while (!stream.parts.empty() && connected()) {
    if (Clock::Time() < stream.parts.front().dueAt || IsStalled()) {
      co_await WaitUnscaled(tick);
      continue;
    }
    ++moving;
    for (double last = Clock::Time(); !stream.parts.empty() && connected();) {
      co_await WaitUnscaled(tick);
      if (stream.parts.empty() || !connected()) break;
      const double now = Clock::Time();
      // `last` moves on even during a stall, so stalled time earns no bytes afterwards.
      const double elapsed = now - std::exchange(last, now);
      Part& part = stream.parts.front();
      // Leaving the inner loop lowers `moving`, which gives the other streams a larger share
      // meanwhile.
      if (now < part.dueAt) break;  // the next part begins later
      if (IsStalled()) continue;
      qint64 allowed = part.bytes.size();
      if (bytesPerSecondEach > 0)
        allowed = std::min(allowed, std::llround(static_cast<double>(bytesPerSecondEach) * elapsed));
      if (sharedBytesPerSecond > 0)
        allowed =
            std::min(allowed, std::llround(static_cast<double>(sharedBytesPerSecond) * elapsed / moving));
      // A very low rate would round to 0 and never finish: 5 bytes a second gives 0.25 a tick.
      allowed = std::max<qint64>(allowed, 1);
      stream.socket->write(part.bytes.first(allowed));
      stream.socket->flush();
      part.bytes.remove(0, allowed);
      if (part.bytes.isEmpty()) stream.parts.pop_front();
    }
    --moving;
  }
  streams.erase(key);
}

}  // namespace standin
