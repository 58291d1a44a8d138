#pragma once

#include <QString>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

// A host that answers every request with a body that never ends, as fast as the client takes it, from
// threads of its own: the app's thread being busy slows it not at all, as with a real host.
class FloodHost {
 public:
  // The size that each answer states, if any.
  explicit FloodHost(std::optional<qint64> statedSize);
  FloodHost(const FloodHost&) = delete;
  FloodHost& operator=(const FloodHost&) = delete;
  ~FloodHost();

  QString Url(const QString& path) const;
  // The bytes of bodies that the network has taken so far.
  qint64 Sent() const { return sent; }

 private:
  void Serve(int connection);

  std::optional<qint64> statedSize;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping = false;
  std::atomic<qint64> sent = 0;
  std::thread acceptor;
  std::vector<std::thread> servers;
};
