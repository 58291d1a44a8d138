#pragma once

#include <QByteArray>
#include <QPointer>
#include <QTcpSocket>
#include <deque>
#include <functional>
#include <map>

#include "platform/runtime/Task.h"

namespace standin {

// The network between the clients and every host of the stand-in, on the clock of whoever made it: what it
// lets through is shared by all that goes at once, the game link and the downloads alike. Left as it is, it
// passes everything at once.
class Link : public Owner {
 public:
  Link() = default;
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  // Shared by all that is on its way; 0 for no limit.
  qint64 sharedBytesPerSecond = 0;
  // For each answer's body, or a game link's messages; 0 for no limit.
  qint64 bytesPerSecondEach = 0;
  // How late each answer's body and each game message begins, from the moment that it is sent.
  double delaySeconds = 0;
  // What crosses it: the answers to paths that start with `webPaths`, and the game link if `game`; the rest
  // goes straight.
  QString webPaths = "/";
  bool game = true;
  // From the first moment that it holds, nothing moves for that long, once.
  std::function<bool()> stallWhen;
  double stallSeconds = 0;

  // Lifts every limit; what is on its way goes on at once.
  void Heal();
  // Whether anything limits it, so that what is sent goes through it.
  bool Shapes() const;
  // Writes the bytes on that socket in their turn, after all that was sent on it before.
  void Send(QTcpSocket* socket, QByteArray bytes);
  // Whether some of what was sent on the socket has not yet gone.
  bool IsSending(const QTcpSocket* socket) const;

 private:
  struct Part {
    QByteArray bytes;
    double dueAt;
  };
  struct Stream {
    QPointer<QTcpSocket> socket;
    std::deque<Part> parts;
  };

  Task Pump(const QTcpSocket* key);
  bool IsStalled();

  std::map<const QTcpSocket*, Stream> streams;
  // Of the streams whose next part is due, which share the rate.
  int moving = 0;
  double stalledUntil = 0;
};

}  // namespace standin
