#include "standin/core/Session.h"

#include <QTcpSocket>
#include <QUuid>

#include "platform/runtime/Wait.h"

namespace standin {
namespace {

constexpr int compressionThreshold = 1024;
constexpr int maxMessageSize = 500'000;

}  // namespace

Session::Session(QTcpSocket* socket) : socket(socket) {
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

Session::~Session() {
  Close();
  socket->deleteLater();
}

std::optional<SFSMessage> Session::Read() {
  if (!socket->isOpen()) return std::nullopt;
  frames.Append(socket->readAll());
  while (const auto object = frames.Next())
    if (auto message = SFSMessage::FromSFSObject(*object)) return message;
  return std::nullopt;
}

void Session::Write(const SFSMessage& message) {
  if (socket->state() != QAbstractSocket::ConnectedState || stalled) return;
  socket->write(SFSCodec::EncodeFrame(message.ToSFSObject(), compressionThreshold));
  socket->flush();
}

void Session::Stall(const SFSMessage& message) {
  if (socket->state() != QAbstractSocket::ConnectedState || stalled) return;
  const QByteArray frame = SFSCodec::EncodeFrame(message.ToSFSObject(), compressionThreshold);
  socket->write(frame.first(frame.size() / 2));
  socket->flush();
  stalled = true;
}

Task Session::WriteLater(SFSMessage message, double seconds) {
  co_await WaitUnscaled(seconds);
  Write(message);
}

void Session::Close() { socket->abort(); }

SFSMessage Session::AnswerHandshake() {
  token = QUuid::createUuid().toString(QUuid::Id128);
  return {
      SFSMessage::Action::Handshake,
      SFSObject().PutUtfString("tk", token).PutInt("ct", compressionThreshold).PutInt("ms", maxMessageSize)};
}

bool Session::Proves(const QString& proof, const QString& password) const {
  return !token.isEmpty() && proof == SFSMessage::PasswordProof(token, password);
}

}  // namespace standin
