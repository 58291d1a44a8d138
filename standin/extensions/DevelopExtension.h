/*
 * Accepts the client's "KeepAlive" and marks it as wanting no reply; nothing else is done.
 */
#pragma once

#include "standin/core/Extension.h"

namespace standin {

class DevelopExtension : public Extension {
 public:
  explicit DevelopExtension(StandIn& standIn) : Extension(standIn, "Develop") {
    On("KeepAlive", [](Request& request) { request.wantsReply = false; });
  }
};

}  // namespace standin
