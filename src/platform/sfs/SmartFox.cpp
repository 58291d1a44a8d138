/*
 * Talks to the game server over one TCP socket: requests are encoded and written at once, while
 * arriving bytes are cut into frames and become queued events. The socket's signals drive
 * ReadFrames, which passes each message to Receive; handlers run later, when ProcessEvents empties
 * the queue. The state gates both directions, for until the handshake is answered requests are
 * dropped and other messages ignored. A broken link goes through Fail, and each ending through
 * Close, which acts once per connection.
 */
#include "platform/sfs/SmartFox.h"

#include <QTcpSocket>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

namespace {

using Action = SFSMessage::Action;

constexpr auto apiVersion = "1.7.15";
constexpr auto clientDescription = "Dornel";
constexpr int noRoom = -1;

QString ReasonName(SFSMessage::DisconnectReason reason) {
  switch (reason) {
    case SFSMessage::DisconnectReason::Idle:
      return "idle";
    case SFSMessage::DisconnectReason::Kick:
      return "kick";
    case SFSMessage::DisconnectReason::Ban:
      return "ban";
  }
  return "unknown";
}

QString LoginErrorText(SFSMessage::LoginError error) {
  switch (error) {
    case SFSMessage::LoginError::NoSuchZone:
      return "no such zone";
    case SFSMessage::LoginError::UnknownUser:
      return "unknown user";
    case SFSMessage::LoginError::WrongPassword:
      return "wrong password";
  }
  return "login refused";
}

}  // namespace

SmartFox::SmartFox() = default;

SmartFox::~SmartFox() { Disconnect(); }

void SmartFox::Connect(const QString& host, int port) {
  if (state != State::Disconnected) return Log::Warning("[SmartFox] already connected");
  state = State::Connecting;
  // Half a frame left from the last connection, or its server's limits, would spoil this one. The
  // message count and the queue are kept, since the numbers run on over all connections.
  frames = {};
  compressionThreshold = SFSCodec::neverCompress;
  maxMessageSize = SFSCodec::maxPayloadSize;

  socket = std::make_unique<QTcpSocket>();
  QObject::connect(socket.get(), &QTcpSocket::connected, [this] {
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Not through Request, which would drop it: the state is still Connecting.
    Write({Action::Handshake,
           SFSObject().PutUtfString("api", apiVersion).PutUtfString("cl", clientDescription)});
  });
  QObject::connect(socket.get(), &QTcpSocket::readyRead, [this] { ReadFrames(); });
  QObject::connect(socket.get(), &QTcpSocket::errorOccurred, [this] { Fail(socket->errorString()); });
  socket->connectToHost(host, static_cast<quint16>(port));
}

void SmartFox::Disconnect() {
  if (IsConnected()) {
    socket->blockSignals(true);  // a farewell that cannot be sent is no lost connection
    socket->write(SFSCodec::EncodeFrame(SFSMessage{Action::ManualDisconnection, {}}.ToSFSObject()));
    // Close aborts the socket, which discards whatever is still buffered.
    socket->flush();
  }
  Close("manual");
}

void SmartFox::Login(const QString& userName, const QString& password, const QString& zone,
                     const SFSObject& params) {
  SFSObject request;
  request.PutUtfString("zn", zone).PutUtfString("un", userName);
  request.PutUtfString("pw", SFSMessage::PasswordProof(sessionToken, password));
  if (params.Size() > 0) request.PutSFSObject("p", params);
  Request({Action::Login, request});
}

void SmartFox::Logout() { Request({Action::Logout, {}}); }

void SmartFox::SendExtensionRequest(const QString& extension, const SFSObject& params) {
  Request({Action::Extension,
           SFSObject().PutUtfString("c", extension).PutInt("r", noRoom).PutSFSObject("p", params)});
}

void SmartFox::ProcessEvents() {
  // A handler may destroy the client, and this then expires with the queue. It is tested first, so
  // that the loop does not touch a member that is gone.
  const std::weak_ptr alive = queue;
  while (!alive.expired() && !queue->empty()) {
    // Taken out before it is raised, so that a handler that calls ProcessEvents again goes on with
    // the next one. Events queued meanwhile are raised in this same loop.
    const QueuedEvent next = std::move(queue->front());
    queue->pop_front();
    next.event->Raise(next.params);
  }
}

QString SmartFox::Describe(const EventParams& params, const QStringList& maskedKeys) {
  QStringList lines;
  for (auto it = params.begin(); it != params.end(); ++it) {
    const bool isObject = it->metaType() == QMetaType::fromType<SFSObject>();
    const QString text = isObject ? it->value<SFSObject>().GetDump(maskedKeys) : it->toString();
    lines.append(it.key() + ": " + (maskedKeys.contains(it.key()) ? "***" : text));
  }
  return lines.join('\n');
}

void SmartFox::Request(const SFSMessage& message) {
  if (!IsConnected()) return Log::Warning("[SmartFox] not connected: request dropped");
  Write(message);
}

void SmartFox::Write(const SFSMessage& message) {
  const QByteArray frame = SFSCodec::EncodeFrame(message.ToSFSObject(), compressionThreshold);
  // Measured after encoding and before any byte is written, so a refusal leaves the stream intact
  // and the exception reaches the caller of the request.
  if (frame.size() > maxMessageSize) throw SFSCodecError("the request is larger than the server accepts");
  socket->write(frame);
  socket->flush();
}

void SmartFox::ReadFrames() {
  const QByteArray bytes = socket->readAll();
  frames.Append(bytes);
  if (messagePace) messagePace->Count(bytes.size());
  try {
    // Receive may close the connection, and frames behind that message are then left unread.
    while (state != State::Disconnected) {
      const auto object = frames.Next();
      if (!object) break;
      // Counted before Receive, so that the events it queues carry this message's number. A frame
      // that yields no message is counted too.
      ++messagesRead;
      EndMessage();
      if (const auto message = SFSMessage::FromSFSObject(*object)) Receive(*message);
    }
  } catch (const std::runtime_error& error) {  // bad bytes, or an envelope with the wrong types
    Fail(error.what());
  }
  AwaitRestOfMessage();
}

void SmartFox::AwaitRestOfMessage() {
  if (state == State::Disconnected || !frames.IsMidFrame() || messagePace) return;
  // Each frame its own pace, from its first byte. Game time, so that a pause on a healthy link spends none.
  messagePace.emplace(Clock::Time());
  messagePace->Count(frames.PartSize());
  JudgeMessage();
}

void SmartFox::JudgeMessage() {
  // Looks again at the end of each pace window until the frame is finished or the link is given
  // up. A window ending at 12 is judged in 0.5 when the clock shows 11.5, and without delay when
  // it shows 12.5.
  messageJudgement =
      Tweens::DelayedCall(&deadlines, std::max(0.0, messagePace->WindowEnd() - Clock::Time()), [this] {
        if (messagePace->IsGone(Clock::Time()))
          return Fail("the server fell silent in the middle of a message");
        JudgeMessage();
      });
}

void SmartFox::EndMessage() {
  messageJudgement.Cancel();
  messagePace.reset();
}

bool SmartFox::IsMidMessage() const { return state != State::Disconnected && frames.IsMidFrame(); }

// While message 6 arrives messagesRead is 5, so 6 > 5 holds; once read, its event waits in the
// queue under number 6. Numbers in the queue never fall, so its front is the lowest.
bool SmartFox::IsReceiving(quint64 message) const {
  return (IsMidMessage() && message > messagesRead) || (!queue->empty() && queue->front().message <= message);
}

void SmartFox::Enqueue(ClientEvent& event, EventParams params) {
  queue->push_back({&event, std::move(params), messagesRead});
}

void SmartFox::Receive(const SFSMessage& message) {
  const SFSObject& params = message.params;
  if (!IsConnected()) {
    if (message.action == Action::Handshake) ReceiveHandshake(params);
    return;
  }
  switch (message.action) {
    case Action::Login:
      return ReceiveLogin(params);
    case Action::Logout:
      return Enqueue(LoggedOut, {{"zone", params.GetUtfString("zn")}});
    case Action::Extension:
      return Enqueue(ExtensionResponse, {{"cmd", params.GetUtfString("c")},
                                         {"params", QVariant::fromValue(params.GetSFSObject("p"))}});
    case Action::Disconnected:
      return Close(ReasonName(SFSMessage::DisconnectReason{params.GetByte("dr")}));
    case Action::Handshake:
    case Action::ManualDisconnection:
      return;
  }
}

void SmartFox::ReceiveHandshake(const SFSObject& params) {
  if (params.ContainsKey("ec")) return Fail("handshake refused");
  sessionToken = params.GetUtfString("tk");
  // A limit the server leaves out keeps the default that Connect has set.
  compressionThreshold = params.FindInt("ct").value_or(compressionThreshold);
  maxMessageSize = params.FindInt("ms").value_or(maxMessageSize);
  state = State::Connected;
  Enqueue(Connection, {{"success", true}});
}

void SmartFox::ReceiveLogin(const SFSObject& params) {
  if (const auto code = params.FindShort("ec")) {
    Enqueue(LoginError,
            {{"errorCode", int{*code}}, {"errorMessage", LoginErrorText(SFSMessage::LoginError{*code})}});
    return;
  }
  Enqueue(LoggedIn, {{"zone", params.GetUtfString("zn")},
                     {"user", params.GetUtfString("un")},
                     {"data", QVariant::fromValue(params.GetSFSObject("p"))}});
}

void SmartFox::Fail(const QString& error) {
  Enqueue(SocketError, {{"errorMessage", error}});
  // Must come before Close, which ends the Connecting state. A failed attempt thus gives
  // SocketError and Connection, a lost link SocketError and ConnectionLost.
  if (state == State::Connecting) Enqueue(Connection, {{"success", false}, {"errorMessage", error}});
  Close("unknown");
}

void SmartFox::Close(const QString& reason) {
  // Only the first ending counts, so its reason stands. This also covers a client that was never
  // connected and has no socket.
  if (state == State::Disconnected) return;
  if (IsConnected()) Enqueue(ConnectionLost, {{"reason", reason}});
  state = State::Disconnected;
  EndMessage();
  // The socket is kept until the next Connect: this may be running inside one of its signals.
  socket->blockSignals(true);
  socket->abort();
}
