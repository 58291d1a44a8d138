#pragma once

#include <QHash>
#include <QJsonObject>
#include <QStringList>
#include <QUrlQuery>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/runtime/Task.h"
#include "standin/web/Link.h"

class QHttpServer;
class QTcpSocket;

namespace standin {

struct WebRequest {
  QString path;
  QString rest;  // the path after the route's prefix
  QUrlQuery query;
  QHash<QByteArray, QByteArray> headers;  // by lower-case name
  QByteArray body;
};

struct WebReply {
  static WebReply Json(const QJsonObject& object);
  static WebReply Status(int status) { return {.status = status}; }
  // The file `name` from inside `directory`, or 404.
  static WebReply File(const QString& directory, const QString& name);

  int status = 200;
  QByteArray mimeType = "text/plain";
  QByteArray body = {};
  // Above 0, the body goes in drips this many seconds apart, as over a link that all but stalls; each drip is
  // `dripBytes` long. `statedSize` is the size that the header states in place of the body's own: a larger
  // one holds the link open once the body is sent, and -1 states none and closes the link after it.
  double dripSeconds = 0;
  int dripBytes = 1;
  std::optional<qint64> statedSize = std::nullopt;
  QList<std::pair<QByteArray, QByteArray>> headers = {};
};

// The one HTTP server behind the route service, the content host and the pages.
class WebServer : public Owner {
 public:
  using Handler = std::function<WebReply(const WebRequest&)>;

  WebServer(int wantedPort, std::function<void(const QString&)> complain);
  ~WebServer();

  QString Url(const QString& path) const;
  // Answers every path that starts with `prefix`; the longest prefix wins. An unrouted path or a handler that
  // throws is a complaint.
  void Route(const QString& prefix, Handler handler) { routes[prefix] = std::move(handler); }
  // Sends every request on to the same path under `base`, as a mirror does.
  void RedirectEverythingTo(const QString& base);

  // Every request so far whose path starts with `prefix`.
  std::vector<WebRequest> Received(const QString& prefix) const;
  // Replies whose body is still dripping, or held open after it.
  int Dripping() const { return dripping; }
  // The bytes of bodies that went in drips.
  qint64 Dripped() const { return dripped; }

  // What answers cross, and the game server's messages too.
  Link link;

 private:
  WebReply Answer(WebRequest request);
  Task Drip(QTcpSocket* socket, WebReply reply);
  Task Pass(QTcpSocket* socket, WebReply reply, bool linked);

  std::unique_ptr<QHttpServer> server;
  int port = 0;
  std::function<void(const QString&)> complain;
  std::map<QString, Handler, std::greater<>> routes;  // a longer prefix sorts before its own beginning
  std::vector<WebRequest> requests;
  int dripping = 0;
  qint64 dripped = 0;
};

}  // namespace standin
