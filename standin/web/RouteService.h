#pragma once

#include "standin/web/WebServer.h"

namespace standin {

// Tells a starting client where the game server and the content are, on two addresses under /route/.
class RouteService {
 public:
  RouteService(WebServer& web, int gamePort, const QString& contentUrl);

  QStringList urls;
  QJsonObject answer;  // edit it for maintenance, an update or an announcement
  bool down = false;
  bool drips = false;  // the answer goes a byte a second
};

}  // namespace standin
