#pragma once

#include "platform/runtime/Owner.h"
#include "platform/runtime/Task.h"
#include "platform/sfs/SFSCodec.h"
#include "platform/sfs/SFSMessage.h"

class QTcpSocket;

namespace standin {

class Link;
class Player;

// One client's socket: frames, the handshake and the password proof.
class Session : public Owner {
 public:
  // What the session writes crosses the link.
  Session(QTcpSocket* socket, Link& link);
  ~Session();

  // The next message, or none yet. Throws on bad bytes.
  std::optional<SFSMessage> Read();
  void Write(const SFSMessage& message);
  Task WriteLater(SFSMessage message, double seconds);
  // Writes the first half of the message's frame, and from then on nothing, as a link that died mid-way.
  void Stall(const SFSMessage& message);
  // Writes the message's frame a little at a time at that rate, as a slow link does; what is written
  // meanwhile follows it at the same rate.
  void Drip(const SFSMessage& message, qint64 bytesPerSecond);
  // Drips the message's frame again and again, each copy straight after the last and no write ending between
  // two, so that the client is never between messages. After it nothing more goes on that link.
  void Repeat(const SFSMessage& message, qint64 bytesPerSecond);
  void Close();

  // Starts a new token, and returns the answer that carries it.
  SFSMessage AnswerHandshake();
  bool Proves(const QString& proof, const QString& password) const;

  QTcpSocket* const socket;  // owned by the listening server
  QString zone;              // empty until a login
  Player* player = nullptr;  // set in the game zone

 private:
  Task Trickle(qint64 bytesPerSecond);
  void Put(const QByteArray& bytes);
  // Neither stalled nor repeating, nor closed.
  bool TakesMore() const;

  Link& link;

  SFSFrameReader frames;
  QString token;
  bool stalled = false;
  QByteArray dripping;  // not yet written, at the rate of the drip
  QByteArray repeated;  // the frame that the drip goes on writing
};

}  // namespace standin
