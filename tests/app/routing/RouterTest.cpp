/*
 * Checks how Router finds a route among several addresses: its retries, its single outcome for a
 * lookup, its saved address and the ports it accepts. A local web server plays the addresses, and
 * each callback appends a host, a port or an error to one list. A test sets the replies with
 * Serve, starts a lookup, and calls Finish to wait for the outcome and empty the list for the next
 * one.
 */
#include "SilentHost.h"
#include "StageFixture.h"
#include "app/config/BuildSetting.h"
#include "app/routing/Router.h"
#include "app/routing/RouterConfig.h"
#include "platform/http/Http.h"
#include "platform/runtime/Clock.h"
#include "standin/web/WebServer.h"

using standin::WebReply;
using testing::ElementsAre;

class RouterTest : public StageFixture {
 protected:
  RouterTest() {
    BuildSetting::Instance().routeUrls = QStringList{web.Url("/a"), web.Url("/b")};
    needsRealTime = [this] { return RequestsNeedRealTime(web); };
  }

  // A path also answers for the paths below it: "/" serves /a, /b and /saved until one of them
  // gets a reply of its own.
  void Serve(const QString& path, int status, const QByteArray& body, double dripSeconds = 0) {
    web.Route(path, [=](const standin::WebRequest&) {
      return WebReply{status, "application/json", body, dripSeconds};
    });
  }

  // Success and failure go into the same list, so a test sees the number, the order and the kind
  // of the calls at once.
  void Start(const QString& name) {
    router.GetRouteData(
        "android", "Myket", [=, this](const RouteData& data) { calls.append(name + data.server.host); },
        [=, this](const QString& error) { calls.append(name + error); });
  }

  QStringList Finish(double seconds = patience) {
    WaitUntil(
        "the lookup ends", [&] { return !calls.isEmpty() && Http::RequestsInFlight() == 0; }, seconds);
    // The extra half second gives a second, unwanted callback time to show itself.
    Run(0.5);
    return std::exchange(calls, {});
  }

  standin::WebServer web{0, [](const QString& complaint) { ADD_FAILURE() << complaint.toStdString(); }};
  // The name holds a space, an ampersand and a hash, which would break a query if they were sent
  // unescaped.
  const QByteArray good = R"({"server": {"host": "found"}, "localization": {"name": "fa &#x"}})";
  QStringList calls;
  Router router;
};

TEST_F(RouterTest, FailingAddressesShareThreeRetriesAndOneErrorCall) {
  // Slow and unreadable answers are retried like a 503. An answer with its own err ends the lookup
  // after one round, 2 requests, and its text becomes the error.
  const struct {
    int status;
    QByteArray body;
    size_t requests;
    const char* error;
    double dripSeconds = 0;
    bool silent = false;
  } cases[] = {{503, good, 5, "HTTP 503"},
               {200, good, 5, "the answer is too slow", 1},
               {200, good, 0, "the answer is too slow", 0, true},
               {200, "<html>", 5, "the answer cannot be read"},
               {200, "{}", 5, "the answer cannot be read"},
               {200, R"({"server": "here"})", 5, "the answer cannot be read"},
               {200, R"({"err": "empty_result"})", 2, "empty_result"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.body.constData());
    // The server keeps the requests of earlier rows, so each row counts only the difference.
    const size_t before = web.Received("/").size();
    Serve("/", each.status, each.body, each.dripSeconds);
    const SilentHost silent;
    const QString host = each.silent ? silent.Url("") : web.Url("");
    BuildSetting::Instance().routeUrls = QStringList{host + "/a", host + "/b"};
    const double start = Clock::Time();
    Start({});
    // Two rounds of two addresses, and the last retry alone.
    EXPECT_THAT(Finish(4 * RouterConfig::REQUEST_TIMEOUT_SEC), ElementsAre(each.error));
    EXPECT_EQ(web.Received("/").size() - before, each.requests);
    // No request of the silent row reaches the web server, so only the time can prove the retries.
    // Each round asks its addresses together and costs one timeout, which makes three in all.
    if (each.silent) EXPECT_GE(Clock::Time() - start, 3 * RouterConfig::REQUEST_TIMEOUT_SEC);
  }
}

TEST_F(RouterTest, OnlyTheFirstAnswerOfTheLatestLookupIsDelivered) {
  Serve("/", 200, good);
  Start("old ");
  // Both lookups start before an answer can arrive, and both addresses would answer each of them,
  // yet one call is expected.
  Start("new ");
  EXPECT_THAT(Finish(), ElementsAre("new found"));

  Serve("/a", 503, {});
  Start({});
  EXPECT_THAT(Finish(), ElementsAre("found"));
  // The name in ln comes from the answer to the earlier lookup, so this request has to be a later
  // one.
  const QUrlQuery query = web.Received("/b").back().query;
  EXPECT_EQ(query.queryItemValue("ln", QUrl::FullyDecoded), "fa &#x");
  EXPECT_EQ(query.queryItemValue("bs"), "Myket");
}

TEST_F(RouterTest, ASavedAddressIsAskedAloneAndForgottenWhenItFails) {
  RouterConfig::SaveRouterUrl(web.Url("/saved"));
  Serve("/", 200, good);
  Start({});
  EXPECT_THAT(Finish(), ElementsAre("found"));
  // One request in total, although two route addresses are configured as well.
  EXPECT_EQ(web.Received("/").size(), 1);

  Serve("/saved", 503, {});
  Start({});
  EXPECT_THAT(Finish(), ElementsAre("found"));
  EXPECT_FALSE(RouterConfig::HasSavedRouteApi());
}

TEST_F(RouterTest, APortOutsideOneTo65535IsABadAnswer) {
  const auto unreadable = "the answer cannot be read";
  const struct {
    // The port is pasted into the JSON as text, so a row can hold a fraction, a sign or a quoted
    // number.
    const char* port;
    const char* outcome;
  } cases[] = {{"0", unreadable},     {"1", "1"},         {"65535", "65535"},     {"65536", unreadable},
               {"70000", unreadable}, {"-1", unreadable}, {"9933.5", unreadable}, {R"("9933")", unreadable}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.port);
    const size_t before = web.Received("/").size();
    Serve("/", 200, QByteArray(R"({"server": {"host": "found", "ports": [)") + each.port + "]}}");
    router.GetRouteData(
        "android", "Myket",
        [this](const RouteData& data) { calls.append(QString::number(data.server.ports.front())); },
        [this](const QString& error) { calls.append(error); });
    EXPECT_THAT(Finish(), ElementsAre(each.outcome));
    // Both sides are pointers to the same text, so comparing them picks out the refused rows.
    // These use up the retries like any unreadable answer.
    if (each.outcome == unreadable) EXPECT_EQ(web.Received("/").size() - before, 5);
  }
}
