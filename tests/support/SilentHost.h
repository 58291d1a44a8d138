#pragma once

#include <QString>
#include <vector>

// A host that takes no connection, as behind a firewall that drops its packets: its queue of connections
// waiting to be accepted is full, so each later connect hangs unanswered.
class SilentHost {
 public:
  SilentHost();
  SilentHost(const SilentHost&) = delete;
  SilentHost& operator=(const SilentHost&) = delete;
  ~SilentHost();

  QString Url(const QString& path) const;

 private:
  int listener = -1;
  std::vector<int> waiting;
  int port = 0;
};
