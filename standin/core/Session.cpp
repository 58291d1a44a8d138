/*
 * Cuts a client's incoming bytes into messages and writes outgoing ones, either at once or in the
 * manner of a poor link. Write, Drip, Repeat and Stall first ask TakesMore, and their bytes leave
 * through Put. A non-empty drip buffer means that a Trickle is running, and later frames queue
 * behind it to keep their order.
 */
#include "standin/core/Session.h"

#include <QTcpSocket>
#include <QUuid>

#include "platform/runtime/Wait.h"
#include "standin/web/Link.h"

namespace standin {
namespace {

constexpr int compressionThreshold = 1024;
constexpr int maxMessageSize = 500'000;

}  // namespace

Session::Session(QTcpSocket* socket, Link& link) : socket(socket), link(link) {
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

Session::~Session() {
  // Aborting closes the connection now; the deletion waits for the event loop.
  Close();
  socket->deleteLater();
}

// Frames that are not messages are skipped. One read may bring several messages, and the rest stay
// buffered, so call again until it returns none.
std::optional<SFSMessage> Session::Read() {
  if (!socket->isOpen()) return std::nullopt;
  frames.Append(socket->readAll());
  while (const auto object = frames.Next())
    if (auto message = SFSMessage::FromSFSObject(*object)) return message;
  return std::nullopt;
}

void Session::Write(const SFSMessage& message) {
  if (!TakesMore()) return;
  const QByteArray frame = SFSCodec::EncodeFrame(message.ToSFSObject(), compressionThreshold);
  if (!dripping.isEmpty()) {  // it waits its turn on the slow link
    dripping.append(frame);
    return;
  }
  Put(frame);
}

void Session::Put(const QByteArray& bytes) {
  if (link.game && link.Shapes()) return link.Send(socket, bytes);
  socket->write(bytes);
  socket->flush();
}

void Session::Drip(const SFSMessage& message, qint64 bytesPerSecond) {
  if (!TakesMore()) return;
  // Asked before the append. If a Trickle already runs, a second would drain the same buffer at
  // the same time; the first one's rate then holds.
  const bool idle = dripping.isEmpty();
  dripping.append(SFSCodec::EncodeFrame(message.ToSFSObject(), compressionThreshold));
  if (idle) Trickle(bytesPerSecond);
}

Task Session::Trickle(qint64 bytesPerSecond) {
  constexpr double tick = 0.1;
  // At 5000 bytes a second each tick sends 500. At 3 the rounding gives 0, so the minimum of 1
  // keeps the loop moving.
  const auto chunk = std::max<qsizetype>(1, std::llround(static_cast<double>(bytesPerSecond) * tick));
  while (!dripping.isEmpty() && socket->state() == QAbstractSocket::ConnectedState) {
    qsizetype part = std::min(chunk, dripping.size());
    if (!repeated.isEmpty()) {
      while (dripping.size() <= part) dripping.append(repeated);
      // What is left ends in whole copies: a write that would end between two takes a byte of the next.
      if ((dripping.size() - part) % repeated.size() == 0) ++part;
    }
    Put(dripping.first(part));
    dripping.remove(0, part);
    co_await WaitUnscaled(tick);
  }
  dripping.clear();
}

void Session::Repeat(const SFSMessage& message, qint64 bytesPerSecond) {
  if (!TakesMore()) return;
  const bool idle = dripping.isEmpty();
  repeated = SFSCodec::EncodeFrame(message.ToSFSObject(), compressionThreshold);
  dripping.append(repeated);
  if (idle) Trickle(bytesPerSecond);
}

void Session::Stall(const SFSMessage& message) {
  if (!TakesMore()) return;
  const QByteArray frame = SFSCodec::EncodeFrame(message.ToSFSObject(), compressionThreshold);
  Put(frame.first(frame.size() / 2));
  stalled = true;
}

// The message is taken by value because it must outlive the caller during the wait. Whether the
// session still takes messages is decided when the wait ends.
Task Session::WriteLater(SFSMessage message, double seconds) {
  co_await WaitUnscaled(seconds);
  Write(message);
}

void Session::Close() { socket->abort(); }

bool Session::TakesMore() const {
  return socket->state() == QAbstractSocket::ConnectedState && !stalled && repeated.isEmpty();
}

SFSMessage Session::AnswerHandshake() {
  // A new handshake replaces the token, so a proof made with the earlier one no longer passes.
  token = QUuid::createUuid().toString(QUuid::Id128);
  return {
      SFSMessage::Action::Handshake,
      SFSObject().PutUtfString("tk", token).PutInt("ct", compressionThreshold).PutInt("ms", maxMessageSize)};
}

bool Session::Proves(const QString& proof, const QString& password) const {
  // Without a handshake there is no token, and no proof is accepted.
  return !token.isEmpty() && proof == SFSMessage::PasswordProof(token, password);
}

}  // namespace standin
