/*
 * Builds loopback addresses and opens listening sockets on them for test hosts, with the port in
 * host byte order on both ways in and out.
 */
#include "Loopback.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

sockaddr_in LoopbackAddress(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<in_port_t>(port));
  return address;
}

LoopbackListener ListenOnLoopback(int backlog) {
  sockaddr_in address = LoopbackAddress();
  socklen_t length = sizeof address;
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  // Binding to port 0 lets the system pick a free one, which getsockname then writes back into the
  // address.
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(listener, backlog) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (listener >= 0) close(listener);
    throw std::runtime_error("a test host cannot listen on the loopback");
  }
  return {listener, ntohs(address.sin_port)};
}
