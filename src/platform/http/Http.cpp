#include "platform/http/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <deque>

#include "platform/network/TransferPace.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Wait.h"

namespace {

// Qt opens at most this many connections to one host and port, and queues further requests inside, where
// no deadline could tell a wait from a stall. Those wait here instead, in turn, so that a request handed to
// Qt goes out at once and its time counts from then.
constexpr int connectionsPerHost = 6;

struct Queues {
  std::map<QString, int> handedOff;
  std::map<QString, std::deque<const void*>> waiting;
};

// A request's place in its host's queue, and then its connection, until it ends.
class Turn {
 public:
  Turn(std::shared_ptr<Queues> queues, QString host) : queues(std::move(queues)), host(std::move(host)) {
    this->queues->waiting[this->host].push_back(this);
  }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  ~Turn() {
    if (taken) {
      --queues->handedOff[host];
    } else {
      std::erase(queues->waiting[host], this);
    }
  }

  bool Take() {
    auto& line = queues->waiting[host];
    if (!taken && line.front() == this && queues->handedOff[host] < connectionsPerHost) {
      line.pop_front();
      ++queues->handedOff[host];
      taken = true;
    }
    return taken;
  }

 private:
  std::shared_ptr<Queues> queues;
  QString host;
  bool taken = false;
};

// A request holds the manager and the queues too, since its owner may be the later one to go.
struct HttpClient {
  std::shared_ptr<QNetworkAccessManager> manager = std::make_shared<QNetworkAccessManager>();
  std::shared_ptr<Queues> queues = std::make_shared<Queues>();
};

QString HostOf(const QUrl& url) {
  return QString("%1://%2:%3")
      .arg(url.scheme(), url.host())
      .arg(url.port(url.scheme() == "https" ? 443 : 80));
}

QString ErrorOf(const QNetworkReply& reply, int status) {
  // Qt's own text for a refusal quotes the address, which may carry a token.
  if (status >= 300) return QString("HTTP %1").arg(status);
  if (reply.error() == QNetworkReply::OperationCanceledError) return "the answer is too slow or too long";
  return reply.error() == QNetworkReply::NoError ? QString() : reply.errorString();
}

Async<Http::Response> Fetch(const Owner&, Http::Request request) {
  QNetworkRequest message(request.url);
  if (message.url().scheme() != "http" && message.url().scheme() != "https")
    co_return Http::Response{.body = {}, .error = "not a web address"};
  for (const auto& header : request.headers) message.setRawHeader(header.first, header.second);

  const HttpClient& client = Shared<HttpClient>();
  const auto manager = client.manager;
  Turn turn(client.queues, HostOf(message.url()));
  // Each request ahead is bounded, so this wait is too.
  co_await WaitUntil([&] { return turn.Take(); });

  // From here on, connecting, sending and receiving all count.
  const double start = Clock::Time();
  TransferPace pace(start);
  const std::unique_ptr<QNetworkReply> reply(manager->get(message));
  QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), [&](qint64 received) {
    if (received > request.maxBytes) reply->abort();
  });
  qint64 counted = 0;
  co_await WaitUntil([&] {
    // Qt tells of its progress only so often, but the bytes at hand are always current.
    if (const qint64 received = reply->bytesAvailable(); received > counted && received <= request.maxBytes) {
      pace.Count(received - std::exchange(counted, received));
      if (request.onProgress) request.onProgress(received);
    }
    const double now = Clock::Time();
    const bool overCap = request.timeoutSeconds && now - start >= *request.timeoutSeconds;
    if (!reply->isFinished() && (overCap || pace.IsGone(now))) reply->abort();
    return reply->isFinished();
  });

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  co_return Http::Response{status, reply->isOpen() ? reply->readAll() : QByteArray(),
                           ErrorOf(*reply, status)};
}

int CountRunning(bool unansweredOnly) {
  const auto replies = Shared<HttpClient>().manager->findChildren<QNetworkReply*>();
  return static_cast<int>(std::ranges::count_if(replies, [=](const QNetworkReply* reply) {
    if (!reply->isRunning()) return false;
    return !unansweredOnly || !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
  }));
}

}  // namespace

Async<Http::Response> Http::Get(const Owner* owner, Request request) {
  return Fetch(*owner, std::move(request));
}

int Http::RequestsInFlight() { return CountRunning(false); }

int Http::RequestsUnanswered() { return CountRunning(true); }
