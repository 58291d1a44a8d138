#pragma once

#include <QVariantMap>
#include <deque>
#include <memory>

#include "platform/network/TransferPace.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Tweens.h"
#include "platform/sfs/SFSCodec.h"
#include "platform/sfs/SFSMessage.h"

class QTcpSocket;

// The game server's client. What the socket brings waits in a queue until ProcessEvents, so every handler
// runs at a known point of the frame. A message that has begun must keep the pace of a live transfer from
// its first byte, or the link counts as lost: a server that falls silent or drips mid-message would
// otherwise have every later byte taken as part of it.
class SmartFox {
 public:
  using EventParams = QVariantMap;
  using ClientEvent = Event<EventParams>;

  SmartFox();
  ~SmartFox();

  // Ends in one Connection event, once the handshake is answered or has failed.
  void Connect(const QString& host, int port);
  void Disconnect();
  bool IsConnected() const { return state == State::Connected; }
  // The messages from the server are numbered in their order from 1, over every connection. This is the
  // number of the last one begun, or 0 before any.
  quint64 LastMessage() const { return messagesRead + (IsMidMessage() ? 1 : 0); }
  // Whether that message, or one before it, is still arriving or waits for ProcessEvents.
  bool IsReceiving(quint64 message) const;

  // Requests made without a connection are dropped with a warning.
  void Login(const QString& userName, const QString& password, const QString& zone,
             const SFSObject& params = {});
  void Logout();
  void SendExtensionRequest(const QString& extension, const SFSObject& params);

  // Raises the queued events in order. A handler may destroy the client.
  void ProcessEvents();

  // One parameter a line, for the log.
  static QString Describe(const EventParams& params, const QStringList& maskedKeys);

  ClientEvent Connection;         // "success" bool; "errorMessage" on failure
  ClientEvent ConnectionLost;     // "reason": "manual", "idle", "kick", "ban" or "unknown"
  ClientEvent SocketError;        // "errorMessage"; Connection or ConnectionLost follows
  ClientEvent LoggedIn;           // "zone", "user", "data" SFSObject
  ClientEvent LoginError;         // "errorCode" int, "errorMessage"
  ClientEvent LoggedOut;          // "zone"
  ClientEvent ExtensionResponse;  // "cmd": the extension's name; "params" SFSObject

 private:
  enum class State { Disconnected, Connecting, Connected };

  struct QueuedEvent {
    ClientEvent* event;
    EventParams params;
    quint64 message = 0;  // the last one read when it was queued
  };

  void Request(const SFSMessage& message);
  void Write(const SFSMessage& message);
  void ReadFrames();
  void AwaitRestOfMessage();
  void JudgeMessage();
  void EndMessage();
  void Receive(const SFSMessage& message);
  void ReceiveHandshake(const SFSObject& params);
  void ReceiveLogin(const SFSObject& params);
  void Fail(const QString& error);
  void Close(const QString& reason);
  void Enqueue(ClientEvent& event, EventParams params);
  bool IsMidMessage() const;

  std::unique_ptr<QTcpSocket> socket;
  SFSFrameReader frames;
  Owner deadlines;
  // Of the frame begun and not finished; none between frames, when the link may idle for ever.
  std::optional<TransferPace> messagePace;
  Tweener messageJudgement;
  // Shared so that ProcessEvents can tell when a handler has destroyed the client.
  std::shared_ptr<std::deque<QueuedEvent>> queue = std::make_shared<std::deque<QueuedEvent>>();
  State state = State::Disconnected;
  quint64 messagesRead = 0;
  QString sessionToken;
  int compressionThreshold = SFSCodec::neverCompress;
  int maxMessageSize = SFSCodec::maxPayloadSize;
};
