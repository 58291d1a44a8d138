#pragma once

#include <netinet/in.h>

// The loopback address at that port; 0 for any free one.
sockaddr_in LoopbackAddress(int port = 0);

struct LoopbackListener {
  int descriptor;
  int port;
};

// A socket that listens on a free port of the loopback with that backlog. Throws if it cannot.
LoopbackListener ListenOnLoopback(int backlog);
