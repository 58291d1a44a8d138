/*
 * Listens on the loopback and floods each client with body bytes until it leaves or the host is
 * destroyed. One thread accepts and starts a serving thread per connection; they share the atomic
 * `stopping` and `sent`.
 */
#include "FloodHost.h"

#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "Loopback.h"

FloodHost::FloodHost(std::optional<qint64> statedSize) : statedSize(statedSize) {
  const LoopbackListener bound = ListenOnLoopback(16);
  listener = bound.descriptor;
  port = bound.port;
  acceptor = std::thread([this] {
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0 && !stopping;)
      servers.emplace_back([this, connection] { Serve(connection); });
  });
}

FloodHost::~FloodHost() {
  stopping = true;
  // Wakes the acceptor from a blocked accept. It is joined before the servers, since it appends to
  // that list, and the descriptor is closed only when nobody waits on it.
  shutdown(listener, SHUT_RDWR);
  acceptor.join();
  close(listener);
  for (std::thread& server : servers) server.join();
}

QString FloodHost::Url(const QString& path) const { return QString("http://127.0.0.1:%1").arg(port) + path; }

void FloodHost::Serve(int connection) {
  // A blocked write looks up now and then, so that the host can stop.
  const timeval patience{.tv_sec = 0, .tv_usec = 200'000};
  setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string request;
  char part[4096];
  while (request.find("\r\n\r\n") == std::string::npos && !stopping) {
    const ssize_t read = recv(connection, part, sizeof part, 0);
    if (read == 0) break;
    if (read > 0) request.append(part, static_cast<size_t>(read));
  }
  std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
  // The body does not heed this size: stating 10 still sends blocks of 65536 bytes. With no size
  // stated, only the end of the connection ends the body.
  if (statedSize) head += "Content-Length: " + std::to_string(*statedSize) + "\r\n";
  head += "\r\n";
  send(connection, head.data(), head.size(), MSG_NOSIGNAL);
  const std::string body(64 << 10, 'x');
  while (!stopping) {
    const ssize_t written = send(connection, body.data(), body.size(), MSG_NOSIGNAL);
    // A send may take only part of the block, so the count adds what was written.
    if (written > 0) sent += written;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
  }
  close(connection);
}
