/*
 * Fills the accept queue of a loopback listener with connections that stay open until the
 * destructor closes them.
 */
#include "SilentHost.h"

#include <sys/socket.h>
#include <unistd.h>

#include "Loopback.h"

SilentHost::SilentHost() {
  // Never accepted, so a few connects fill the queue for good.
  const LoopbackListener bound = ListenOnLoopback(0);
  listener = bound.descriptor;
  port = bound.port;
  const sockaddr_in address = LoopbackAddress(port);
  for (int i = 0; i < 3; ++i) {
    // Non-blocking, or the connect that finds the queue full would hang this constructor.
    waiting.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    connect(waiting.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
}

SilentHost::~SilentHost() {
  for (const int connection : waiting) close(connection);
  close(listener);
}

QString SilentHost::Url(const QString& path) const { return QString("http://127.0.0.1:%1").arg(port) + path; }
