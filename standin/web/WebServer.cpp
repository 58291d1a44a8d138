/*
 * Receives every HTTP request in one handler, records it, and finds the reply by path prefix. The
 * reply then leaves in one of three ways: dripped at a fixed pace, passed over the simulated link,
 * or handed to QHttpServer whole. The first two are coroutines that write raw HTTP to the socket
 * themselves, and they are counted while they last.
 */
#include "standin/web/WebServer.h"

#include <QDir>
#include <QHttpServer>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QPointer>
#include <QTcpSocket>
#include <algorithm>

#include "platform/runtime/Wait.h"

namespace standin {
namespace {

QByteArray Head(const WebReply& reply, qint64 statedSize) {
  QString head = QString("HTTP/1.1 %1 Answer\r\nContent-Type: %2\r\n").arg(reply.status).arg(reply.mimeType);
  // A negative size leaves the header out; the client then learns the end of the body from the
  // closing of the connection.
  if (statedSize >= 0) head += QString("Content-Length: %1\r\n").arg(statedSize);
  for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
  return (head + "\r\n").toLatin1();
}

}  // namespace

WebReply WebReply::Json(const QJsonObject& object) {
  return {.mimeType = "application/json", .body = QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

WebReply WebReply::File(const QString& directory, const QString& name) {
  const QString root = QDir::cleanPath(directory) + '/';
  QFile file(QDir::cleanPath(root + name));
  // The root ends in a slash, so a sibling such as "content-old" does not pass for "content". The
  // path is cleaned first: "../x" resolves to a place outside the root and gives 404.
  if (!file.fileName().startsWith(root) || !file.open(QIODevice::ReadOnly)) return Status(404);
  const auto type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
  return {.mimeType = type.name().toLatin1(), .body = file.readAll()};
}

WebServer::WebServer(int wantedPort, std::function<void(const QString&)> complain)
    : server(std::make_unique<QHttpServer>()), complain(std::move(complain)) {
  // Nothing is routed in QHttpServer itself, so each request counts as missing there and arrives
  // here.
  server->setMissingHandler([this](const QHttpServerRequest& incoming, QHttpServerResponder&& responder) {
    WebRequest request{incoming.url().path(), {}, incoming.query(), {}, incoming.body()};
    for (const auto& [name, value] : incoming.headers()) request.headers.insert(name.toLower(), value);
    // Must be worked out before the request is moved into Answer.
    const bool linked = request.path.startsWith(link.webPaths);
    const WebReply reply = Answer(std::move(request));
    if (reply.dripSeconds > 0) {
      Drip(responder.socket(), reply);
    } else if ((linked && link.Shapes()) || !reply.headers.isEmpty()) {
      Pass(responder.socket(), reply, linked);
    } else {
      responder.write(reply.body, reply.mimeType,
                      static_cast<QHttpServerResponder::StatusCode>(reply.status));
    }
  });
  port = server->listen(QHostAddress::LocalHost, static_cast<quint16>(wantedPort));
  // A wanted port of 0 lets the system choose, so a result of 0 can only mean failure.
  if (port == 0) throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));
  Route("/favicon.ico", [](const WebRequest&) { return WebReply::Status(404); });  // browsers ask unbidden
}

WebServer::~WebServer() = default;

// The port is filled in before the path is added, so percent signs in the path are not taken for
// placeholders.
QString WebServer::Url(const QString& path) const { return QString("http://127.0.0.1:%1").arg(port) + path; }

void WebServer::RedirectEverythingTo(const QString& base) {
  // "/" begins every path but sorts last, so longer routes still win over the redirect.
  Route("/", [base](const WebRequest& request) {
    return WebReply{.status = 302, .headers = {{"Location", (base + request.path).toLatin1()}}};
  });
}

std::vector<WebRequest> WebServer::Received(const QString& prefix) const {
  std::vector<WebRequest> found;
  std::ranges::copy_if(requests, std::back_inserter(found),
                       [&](const WebRequest& request) { return request.path.startsWith(prefix); });
  return found;
}

// The reply is taken by value, since the caller's own ends while this waits. The socket may vanish
// during any wait, hence the check after each one.
Task WebServer::Drip(QTcpSocket* socket, WebReply reply) {
  const QPointer<QTcpSocket> alive = socket;
  const qint64 stated = reply.statedSize.value_or(reply.body.size());
  socket->write(Head(reply, stated));
  const auto connected = [&] { return alive && alive->state() == QAbstractSocket::ConnectedState; };
  ++dripping;
  for (qsizetype sent = 0; sent < reply.body.size();) {
    co_await WaitUnscaled(reply.dripSeconds);
    if (!connected()) break;
    // The last drip may be shorter: 2500 bytes in drips of 1024 go as 1024, 1024 and 452.
    const QByteArray part = reply.body.mid(sent, reply.dripBytes);
    alive->write(part);
    sent += part.size();
    dripped += part.size();
  }
  if (stated < 0 && connected()) alive->disconnectFromHost();
  while (stated > reply.body.size() && connected()) co_await WaitUnscaled(reply.dripSeconds);
  --dripping;
}

// Only the head goes at once: the body crosses the link, and the client waits on the stepped clock meanwhile.
Task WebServer::Pass(QTcpSocket* socket, WebReply reply, bool linked) {
  const QPointer<QTcpSocket> alive = socket;
  socket->write(Head(reply, reply.body.size()));
  socket->flush();
  // Checked again because a reply may be here only for its headers.
  if (!linked || !link.Shapes()) {
    socket->write(reply.body);
    co_return;
  }
  link.Send(socket, reply.body);
  ++dripping;
  // Nothing is left to write; the wait keeps the reply counted by Dripping until the link has
  // passed it on or the socket is gone.
  co_await WaitUntil([&] { return !alive || !link.IsSending(alive); });
  --dripping;
}

WebReply WebServer::Answer(WebRequest request) {
  // Recorded before the lookup, so Received also reports unrouted and failing requests; their
  // `rest` is still empty here.
  requests.push_back(request);
  const auto route =
      std::ranges::find_if(routes, [&](const auto& entry) { return request.path.startsWith(entry.first); });
  if (route == routes.end()) {
    complain("unknown address " + request.path);
    return WebReply::Status(404);
  }
  request.rest = request.path.mid(route->first.size());
  try {
    return route->second(request);
  } catch (const std::exception& error) {
    complain(request.path + ": " + error.what());
    return WebReply::Status(400);
  }
}

}  // namespace standin
