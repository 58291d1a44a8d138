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

// What Qt's network thread may read ahead of the app. Beyond it an answer waits in the socket, so that one
// that never ends, or lies about its size, costs no more memory than the app lets it hold.
constexpr qint64 readAheadBytes = 256 << 10;
// As many as Qt itself would follow.
constexpr int mostRedirects = 50;

QString HostOf(const QUrl& url) {
  return QString("%1://%2:%3")
      .arg(url.scheme(), url.host())
      .arg(url.port(url.scheme() == "https" ? 443 : 80));
}

bool IsWebAddress(const QUrl& url) { return url.scheme() == "http" || url.scheme() == "https"; }

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

enum class Abort { None, TooSlow, TooLong };

QString ErrorOf(const QNetworkReply& reply, int status, Abort abort) {
  if (abort == Abort::TooSlow) return "the answer is too slow";
  if (abort == Abort::TooLong) return "the answer is too long";
  // Qt's own text for a refusal quotes the address, which may carry a token.
  if (status >= 300) return QString("HTTP %1").arg(status);
  return reply.error() == QNetworkReply::NoError ? QString() : reply.errorString();
}

struct Hop {
  Http::Response response;
  // Where the answer sends the request on, if it does.
  QUrl redirect;
};

// One request to one host, without following a redirect: it waits its turn there, and from the moment that
// it goes, connecting, sending and receiving all count.
Async<Hop> Ask(const Owner&, QUrl url, Http::Request request) {
  QNetworkRequest message(url);
  for (const auto& header : request.headers) message.setRawHeader(header.first, header.second);
  message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

  const HttpClient& client = Shared<HttpClient>();
  const auto manager = client.manager;
  Turn turn(client.queues, HostOf(url));
  // Each request ahead is bounded, so this wait is too.
  co_await WaitUntil([&] { return turn.Take(); });

  const double start = Clock::Time();
  TransferPace pace(start);
  const std::unique_ptr<QNetworkReply> reply(manager->get(message));
  reply->setReadBufferSize(readAheadBytes);
  QByteArray body;
  Abort abort = Abort::None;
  const auto end = [&](Abort why) {
    abort = why;
    reply->abort();
  };
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] {
    if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > request.maxBytes)
      end(Abort::TooLong);
  });
  const auto take = [&] {
    body += reply->read(request.maxBytes + 1 - body.size());
    if (body.size() > request.maxBytes) end(Abort::TooLong);
  };
  QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take);

  qint64 counted = 0;
  co_await WaitUntil([&] {
    if (body.size() > counted) {
      pace.Count(body.size() - std::exchange(counted, body.size()));
      const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      if (request.onProgress && !IsRedirect(status)) request.onProgress(body.size());
    }
    const double now = Clock::Time();
    const bool overCap = request.timeoutSeconds && now - start >= *request.timeoutSeconds;
    if (!reply->isFinished() && (overCap || pace.IsGone(now))) end(Abort::TooSlow);
    return reply->isFinished();
  });
  if (abort == Abort::None && reply->isOpen()) take();

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  Hop hop{{status, abort == Abort::None ? body : QByteArray(), ErrorOf(*reply, status, abort)}, {}};
  if (abort == Abort::None && IsRedirect(status)) {
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isValid() && !target.isEmpty()) hop.redirect = url.resolved(target);
  }
  co_return hop;
}

// Follows redirects as Qt would, never from https to http, each hop in its turn at its own host.
Async<Http::Response> Fetch(const Owner& owner, Http::Request request) {
  QUrl url = request.url;
  for (int hops = 0;; ++hops) {
    if (!IsWebAddress(url)) co_return Http::Response{.body = {}, .error = "not a web address"};
    Hop hop = co_await Ask(owner, url, request);
    if (hop.redirect.isEmpty() || hops == mostRedirects) co_return hop.response;
    if (url.scheme() == "https" && hop.redirect.scheme() != "https") co_return hop.response;
    // What the app tells one host to prove who it is stays there.
    if (HostOf(hop.redirect) != HostOf(url)) request.headers.erase("Authorization");
    url = hop.redirect;
  }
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
