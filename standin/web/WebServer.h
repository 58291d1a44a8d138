#pragma once

#include <QHash>
#include <QJsonObject>
#include <QStringList>
#include <QUrlQuery>
#include <functional>
#include <map>
#include <memory>

#include "platform/runtime/Task.h"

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
  // Above 0, the body goes a byte at a time, this many seconds apart, as over a link that all but stalls.
  double dripSeconds = 0;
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

  // Every request so far whose path starts with `prefix`.
  std::vector<WebRequest> Received(const QString& prefix) const;
  // Replies whose body is still dripping.
  int Dripping() const { return dripping; }

 private:
  WebReply Answer(WebRequest request);
  Task Drip(QTcpSocket* socket, WebReply reply);

  std::unique_ptr<QHttpServer> server;
  int port = 0;
  std::function<void(const QString&)> complain;
  std::map<QString, Handler, std::greater<>> routes;  // a longer prefix sorts before its own beginning
  std::vector<WebRequest> requests;
  int dripping = 0;
};

}  // namespace standin
