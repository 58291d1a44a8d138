/*
 * Answers a client's first question, where to connect, from one JSON object held in memory. Each
 * request gets a copy of the object as it is then, so edits show in the next answer.
 */
#include "standin/web/RouteService.h"

#include <QJsonArray>

namespace standin {

RouteService::RouteService(WebServer& web, int gamePort, const QString& contentUrl)
    : urls{web.Url("/route/main"), web.Url("/route/spare")},
      answer{{"errorCode", 0},
             {"version", QJsonObject{{"state", 0}, {"newVersionUrl", web.Url("/pages/update.html")}}},
             {"server", QJsonObject{{"host", "127.0.0.1"}, {"ports", QJsonArray{gamePort}}}},
             {"localization",
              QJsonObject{{"name", "fa"}, {"liveopsUrl", contentUrl}, {"routerUrl", urls.first()}}},
             {"iur", false}} {
  web.Route("/route/", [this](const WebRequest& request) {
    if (down) return WebReply::Status(503);
    constexpr int missingParameters = 2;
    // The values are not looked at: a query needs just the six names, and lacking one gives
    // errorCode 2 with HTTP status 200.
    for (const char* key : {"bid", "ver", "pf", "tzd", "ln", "bs"})
      if (!request.query.hasQueryItem(key)) return WebReply::Json({{"errorCode", missingParameters}});
    WebReply reply = WebReply::Json(answer);
    if (drips) reply.dripSeconds = 1;
    return reply;
  });
}

}  // namespace standin
