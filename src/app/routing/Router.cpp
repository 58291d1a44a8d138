/*
 * Finds a route in up to three stages: a stored answer that is still fresh, then the saved
 * address, then all configured addresses at once. Query does the asking, retrying and storing for
 * the last two stages, and the first success goes to Deliver, which ends the other requests. The
 * lookup member holds the callbacks and counters that concurrent requests share, and it is emptied
 * before a callback runs.
 */
#include "app/routing/Router.h"

#include <QJsonDocument>

#include "app/config/BuildSetting.h"
#include "app/routing/RouterConfig.h"
#include "platform/device/Device.h"
#include "platform/http/Http.h"
#include "platform/runtime/Log.h"

namespace {

constexpr auto emptyResult = "empty_result";

void Note(const QString& line) {
  if (BuildSetting::Instance().developmentBuild) Log::Info("[Router] " + line);
}

// Device time, not the monotonic clock, because the saved stamp is compared with later readings of
// it.
qint64 UnixSeconds() { return ToUnixMillis(Clock::DeviceNow()) / 1000; }

std::optional<RouteData> StoredAnswer() {
  if (!RouterConfig::TTL_ENABLE) return std::nullopt;
  const QJsonObject stored = QJsonDocument::fromJson(RouterConfig::GetSavedResponse().toUtf8()).object();
  // With a TTL of 60, an answer saved at 1000 is used up to 1059 and cleared at 1060. Missing or
  // unreadable text gives a save time of 0.
  if (stored["save_time"].toInteger() + RouterConfig::TTL > UnixSeconds()) return RouteData::FromJson(stored);
  RouterConfig::ClearSavedResponse();
  return std::nullopt;
}

// Taken by value, so the stamp goes into a copy and not into the caller's object.
void StoreAnswer(QJsonObject answer) {
  answer.insert("save_time", UnixSeconds());
  RouterConfig::SaveResponse(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

}  // namespace

void Router::GetRouteData(const QString& platform, const QString& buildStore, OnCompleted onRouteCompleted,
                          OnError onRouteError) {
  // Requests of an earlier lookup must end before its state is replaced, or they would count and
  // report in the new one. The earlier callbacks are dropped uncalled.
  CancelPending();
  lookup = {platform, buildStore, std::move(onRouteCompleted), std::move(onRouteError)};
  lookup.startTime = Clock::Monotonic();
  if (const auto stored = StoredAnswer()) {
    Note("Cached routing.");
    // The callback runs before GetRouteData returns, and routeTime stays 0.
    Deliver(*stored);
  } else if (RouterConfig::HasSavedRouteApi()) {
    QuerySavedAddress(RouterConfig::GetSavedRouterUrl());
  } else {
    QueryAllAddresses();
  }
}

void Router::QueryAllAddresses() {
  const QStringList addresses = BuildSetting::Instance().routeUrls;
  for (const QString& address : addresses) Race(address, static_cast<int>(addresses.size()));
}

Task Router::QuerySavedAddress(QString address) {
  Note("Has saved api: " + address);
  const Outcome outcome = co_await Query(address);
  if (outcome.answer) co_return Deliver(*outcome.answer);
  Note("Error: " + outcome.error + ", Clearing saved route and retry.");
  RouterConfig::ClearSavedRouterUrl();
  // The failed address has used up retries and time. Both start again, so the race has its full
  // number of retries and routeTime leaves out the first attempt.
  lookup.currentRetry = 0;
  lookup.startTime = Clock::Monotonic();
  QueryAllAddresses();
}

Task Router::Race(QString address, int addressCount) {
  const Outcome outcome = co_await Query(address);
  if (outcome.answer) {
    Note("Route found from " + address);
    co_return Deliver(*outcome.answer);
  }
  Note(QString("Route find error: %1 from %2").arg(++lookup.errorCount).arg(addressCount));
  // With three addresses, the first two failures stay silent and the third reports its own error.
  // The lookup is emptied before the call, so the callback can start a new one.
  if (lookup.errorCount == addressCount) std::exchange(lookup, {}).onError(outcome.error);
}

Async<Router::Outcome> Router::Query(QString address) {
  const Http::Request request{.url = QueryText(address), .timeoutSeconds = RouterConfig::REQUEST_TIMEOUT_SEC};
  while (true) {
    Note("Start routing: " + request.url.toString());
    const Http::Response response = co_await Http::Get(this, request);
    const QJsonObject body = QJsonDocument::fromJson(response.body).object();
    // This reply is final: asking the same address again is skipped, whatever retries are left.
    if (body["err"].toString() == emptyResult) co_return Outcome{std::nullopt, emptyResult};

    // Both are needed: a readable body that came with an HTTP error is not used.
    if (auto answer = RouteData::FromJson(body); answer && response.Succeeded()) {
      Note("Route received: " + response.body + " from " + address);
      // The body is stored as it came, without the routeTime set below.
      StoreAnswer(body);
      answer->routeTime = Clock::Monotonic() - lookup.startTime;
      Note(QString("Route Completed: %1s").arg(answer->routeTime));
      co_return Outcome{answer, {}};
    }

    const QString error = response.Succeeded() ? "the answer cannot be read" : response.error;
    Note("Error: " + error);
    // The counter belongs to the lookup, so racing addresses draw on the same retries. With a
    // limit of 2 and three addresses failing in turn, the first two try again and the third gives
    // up.
    if (lookup.currentRetry >= RouterConfig::RETRY_TIMES) co_return Outcome{std::nullopt, error};
    Note(QString("Retry: %1").arg(++lookup.currentRetry));
  }
}

QString Router::QueryText(const QString& address) const {
  // A "&" or "=" within a value would otherwise break up the query.
  const auto escaped = [](const QString& value) { return QString(QUrl::toPercentEncoding(value)); };
  // All values go in through one arg() call. In a chain of calls, the "%20" of an escaped space
  // would be taken for a place marker by the next call.
  return QString("%1/?bid=%2&ver=%3&pf=%4&tzd=%5&ln=%6&bs=%7")
      .arg(address, escaped(Device::BundleId()), escaped(Device::Version()), escaped(lookup.platform),
           QString::number(Device::StandardOffsetMinutes()),
           escaped(RouterConfig::GetReservedLocalizationName()), escaped(lookup.buildStore));
}

void Router::Deliver(const RouteData& answer) {
  // The race is won: the other addresses must not be heard any more.
  CancelPending();
  if (answer.localization.name) {
    Note("routeData.localization.name is " + *answer.localization.name);
    // The name goes out as "ln" in later requests.
    RouterConfig::SetReservedLocalizationName(*answer.localization.name);
  }
  // The callback is moved out and the lookup emptied first, so it can call GetRouteData again.
  std::exchange(lookup, {}).onCompleted(answer);
}
