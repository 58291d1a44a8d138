#include "platform/http/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Wait.h"

namespace {

// A request holds the manager too, since its owner may be the later one to go.
struct HttpClient {
  std::shared_ptr<QNetworkAccessManager> manager = std::make_shared<QNetworkAccessManager>();
};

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

  const auto manager = Shared<HttpClient>().manager;
  const std::unique_ptr<QNetworkReply> reply(manager->get(message));
  QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), [&](qint64 received) {
    if (received > request.maxBytes) return reply->abort();
    if (request.onProgress) request.onProgress(received);
  });
  // The deadline starts once Qt sends the request: until then it waits its turn behind others to the same
  // host, whose own deadlines bound that wait.
  std::optional<double> sent;
  const auto start = [&] { sent = sent.value_or(Clock::Time()); };
  QObject::connect(reply.get(), &QNetworkReply::socketStartedConnecting, reply.get(), start);
  QObject::connect(reply.get(), &QNetworkReply::requestSent, reply.get(), start);
  co_await WaitUntil([&] {
    if (!reply->isFinished() && sent && Clock::Time() - *sent >= request.timeoutSeconds) reply->abort();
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
