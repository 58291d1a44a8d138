#pragma once

#include "app/link/RequestHandler.h"

// Keeps the link from being dropped as idle while nothing else is sent.
class DevelopHandler : public RequestHandler {
 public:
  struct Commands {
    static constexpr auto KeepAlive = "KeepAlive";
  };

  QString Name() const override { return "Develop"; }

  void KeepAlive() {
    CreateCommand(Commands::KeepAlive);
    Send();
  }
};
