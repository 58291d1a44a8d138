/*
 * Checks the message layer from the inside out: results and errors as JSON, packets and their
 * bodies, and then how a handler dispatches a packet by its route. For dispatching, DiceHandler
 * writes each check and action into a list of steps owned by the fixture, and RecordingClient
 * keeps the answers sent back, so a test compares plain text. A packet passes the handler's own
 * check, then those of the action, then the action, and last the inner handlers added for that
 * route.
 */
#include "Watch.h"
#include "app/pelnix/PelHandler.h"

namespace Pelnix {
namespace {

using testing::ElementsAre;

TEST(RequestResult, ReadsAResultOrAnError) {
  const auto read = [](const char* text) {
    return Json::Read<RequestResult<int>>(Json::Parse(text), Json::Naming::CamelCase);
  };
  // Whether there is an error is worked out from the error field; the "hasError" in the text is
  // ignored.
  const auto answer = read(R"({"result": 5, "error": null, "hasError": true})");
  EXPECT_EQ(answer.result, 5);
  EXPECT_FALSE(answer.HasError());

  const auto refusal = read(R"({"error": {"code": 3, "message": "no"}})");
  EXPECT_FALSE(refusal.result);
  EXPECT_EQ(refusal.error->code, 3);
  EXPECT_EQ(refusal.error->message, "no");

  // An empty error object is still an error, whereas the capitalised key on the next line does not
  // match camel case and is skipped.
  EXPECT_TRUE(read(R"({"error": {}})").HasError());
  EXPECT_FALSE(read(R"({"Error": {"code": 3}})").HasError());
  // Writing without a naming choice capitalises the keys and writes empty fields as null instead
  // of leaving them out.
  EXPECT_EQ(Json::Write(RequestResult<>(Error{7})), R"({"Result":null,"Error":{"Code":7,"Message":null}})");
  EXPECT_EQ(Json::Write(RequestResult<>("done")), R"({"Result":"done","Error":null})");
}

TEST(PelJsonPacket, TravelsAsJsonWithABase64Body) {
  const PelJsonPacket packet = PelJsonPacket().WithMessageId("m").To("a/b").WithBody(ConnectionData{"é"});
  EXPECT_EQ(packet.ToBytes(),
            R"({"MessageId":"m","ToRoute":"a/b","Body":"eyJJZCI6IsOpIn0=","ResponseId":""})");
  EXPECT_TRUE(packet.ToTaggedJson().startsWith(R"({"$type":"pelJsonPacket","MessageId")"));
  // The letter outside ASCII has to survive both the JSON and the Base64 step.
  EXPECT_EQ(PelJsonPacket::Create(packet.ToTaggedJson()).GetBody<ConnectionData>().id, "é");
  EXPECT_FALSE(PelJsonPacket::Create(PelJsonPacket().ToJson()).Body());
  // A blank id counts as none, so the packet is not taken for a response.
  EXPECT_FALSE(PelJsonPacket().ResponseTo("  ").IsResponse());
  EXPECT_TRUE(PelJsonPacket().ResponseTo("m").IsResponse());

  // TryCreate answers bad input with an empty result and does not throw. The last two are
  // well-formed JSON whose fields are wrong: a body that is not Base64, and a route that is a
  // number.
  for (const char* bad : {"", "{", "null", "[]", "{},{}", R"({"Body":"*"})", R"({"ToRoute":1})"})
    EXPECT_FALSE(PelJsonPacket::TryCreate(bad)) << bad;
}

TEST(PelJsonPacket, ABodyMustReadAsItsType) {
  const auto body = [](const char* json) { return PelJsonPacket().WithBodyJson(json); };
  // GetBody turns null into the type's default, 0 here, while TryGetBody treats null as nothing to
  // read.
  EXPECT_EQ(body("null").GetBody<int>(), 0);
  EXPECT_FALSE(body("null").TryGetBody<int>());
  EXPECT_THROW(body("{").GetBody<int>(), Json::Unreadable);
  // Neither number is rounded or wrapped to fit: 1.5 is not whole, and 3000000000 is above the
  // largest int, 2147483647.
  EXPECT_FALSE(body("1.5").TryGetBody<int>());
  EXPECT_FALSE(body("3000000000").TryGetBody<int>());
  EXPECT_FALSE(body("{}").TryGetBody<Ping>());
  // Equal only as long as the clock stands still between the two readings.
  EXPECT_EQ(PelJsonPacket().WithBody(Pong()).GetBody<Pong>().receiveTime, Clock::DeviceNow());
}

TEST(PelJsonContent, HoldsEachKeyOnce) {
  PelJsonContent content;
  content.Add("score", 350);
  content.Add("name", "Sara");
  EXPECT_THROW(content.Add("score", 1), Failure);
  content.Remove("name");

  const auto travelled = PelJsonPacket().WithBody(content).GetBody<PelJsonContent>();
  EXPECT_EQ(travelled.Get<int>("score"), 350);
  // A removed or unknown key reads as the type's default, not as a failure.
  EXPECT_EQ(travelled.Get<QString>("name"), "");
}

class RecordingClient : public IPelClient {
 public:
  QString ConnectionId() const override { return "client"; }
  bool IsConnected() const override { return true; }
  double PingTime() const override { return 0; }
  Async<bool> Connect(QString, int, double) override { co_return true; }
  Task Send(PelBody, QStringList) override { return {}; }
  Async<double> Ping() override { co_return 0; }
  Task Disconnect() override { return {}; }

  // Keeps the id and the body as one line, such as "m1 {...}", for the tests to compare.
  Task Response(PelBody body, QString responseToId) override {
    responses.append(responseToId + " " + body.json);
    return {};
  }

  // Plays a server that hands the request back as its result: a body of 42 is answered with
  // {"Result":42}.
  Async<PacketPtr> Exchange(PelBody body, QStringList) override {
    co_return std::make_shared<PelJsonPacket>(PelJsonPacket().WithBodyJson("{\"Result\":" + body.json + "}"));
  }

  QStringList responses;
};

// Refuses whoever asks, so an action guarded by it must never run.
class Nobody : public IAccessLevel {
  Async<bool> CanProcess(ClientPtr, PacketPtr) override { co_return false; }
};

// Writes down each step of a dispatch.
class DiceHandler : public PelHandler {
 public:
  DiceHandler(Key key, QStringList& steps) : PelHandler(key), steps(steps) {}

  // The returned action writes through this handler, so the handler has to live as long as any
  // other handler the action is given to.
  std::function<Task(ClientPtr, PacketPtr)> Note(const QString& step) {
    return [this, step](ClientPtr, PacketPtr) {
      steps.append(step);
      return Task();
    };
  }

 private:
  std::optional<PelRouteAttribute> DeclaredRoute() const override { return PelRouteAttribute{"dice"}; }

  // The last two have a blank route and no route at all, so they get no address. Only bank names
  // an error for a missing body; keep has none to send.
  std::vector<PelAction> DeclaredActions() override {
    return {{Note("roll"), {{"roll"}}},
            {Note("cheat"), {{"cheat"}}, AccessLevelAttribute::Of<Nobody>()},
            {Note("bank"), {{"bank"}}, {}, RequiredBodyAttribute::Of<int>(Error{7, "a number"})},
            {Note("keep"), {{"keep"}}, {}, RequiredBodyAttribute::Of<int>()},
            {Note("blank"), {{"  "}}},
            {Note("undeclared")}};
  }

  // The handler's own check, which comes before those of the action. A body of "false" is turned
  // away here.
  Async<bool> CanProcess(ClientPtr, PacketPtr packet) override {
    steps.append("asked");
    co_return packet->BodyJson() != "false";
  }

  QStringList& steps;
};

class PelHandlerTest : public testing::Test {
 protected:
  static PacketPtr Packet(const QString& route, const QString& body) {
    return std::make_shared<PelJsonPacket>("m1", route, body.toUtf8(), "");
  }

  // Declared before the handler, which holds a reference to it: members are destroyed in reverse
  // order, so the list outlives its user.
  QStringList steps;
  std::shared_ptr<RecordingClient> client = std::make_shared<RecordingClient>();
  std::shared_ptr<DiceHandler> handler = PelHandler::Create<DiceHandler>(steps);
};

TEST_F(PelHandlerTest, DispatchesByRouteAfterItsChecks) {
  EXPECT_THAT(handler->ActionAddresses(), ElementsAre("dice/bank", "dice/cheat", "dice/keep", "dice/roll"));
  const auto inner = PelHandler::Create();
  const QStringList innerRoutes = {"dice/roll", "dice/cheat", "chat"};
  // Inner handlers are given the full route, with the "dice/" that the outer one puts before its
  // own actions.
  for (const QString& route : innerRoutes) inner->AddAction(route, {handler->Note("inner")});
  handler->AddHandler(inner, innerRoutes);

  const struct {
    const char *route, *body, *steps;
  } cases[] = {
      {"dice/roll", "1", "asked roll inner"}, {"roll", "1", "asked"},          {" ", "1", ""},
      {"dice/roll", "false", "asked"},        {"chat", "1", "asked inner"},    {"dice/cheat", "1", "asked"},
      {"dice/bank", "1", "asked bank"},       {"dice/bank", "\"x\"", "asked"}, {"dice/keep", "null", "asked"},
  };
  // A refused action also keeps the packet from the inner handler: "dice/cheat" stops at "asked"
  // though inner has that route. "chat" has no action in the outer handler and still reaches the
  // inner one, and a blank route is dropped before anyone is asked.
  for (const auto& row : cases) {
    EXPECT_TRUE(handler->Process(client, Packet(row.route, row.body)).IsFinished());
    EXPECT_EQ(std::exchange(steps, {}).join(' '), row.steps) << row.route << ' ' << row.body;
  }
  // Of the two bodies refused, only the one for bank is answered, since keep was declared without
  // an error.
  EXPECT_THAT(client->responses, ElementsAre(R"(m1 {"Code":7,"Message":"a number"})"));
}

TEST_F(PelHandlerTest, AReplacedActionKeepsItsChecks) {
  // The new action brings no access level of its own, yet the one declared for this address still
  // holds.
  handler->AddAction("cheat", {handler->Note("new cheat")});
  handler->Process(client, Packet("dice/cheat", "1"));
  EXPECT_THAT(steps, ElementsAre("asked"));
  EXPECT_TRUE(WasLogged("access denied to route : dice/cheat"));
}

TEST_F(PelHandlerTest, WaitsForTheActionAndPassesOnItsFailure) {
  const Promise<> slow;
  const auto inner = PelHandler::Create();
  inner->AddAction("dice/slow", {handler->Note("inner")});
  handler->AddAction("slow", {[&](ClientPtr, PacketPtr) { return slow.Future(); }})
      .AddHandler(inner, {"dice/slow"});

  const Task dispatch = handler->Process(client, Packet("dice/slow", "1"));
  EXPECT_TRUE(dispatch.IsRunning());
  // Must be in place before the promise fails, as the failure is raised by the line after it.
  const ExpectedError failure("dropped the cup");
  slow.Fail(std::make_exception_ptr(Failure("dropped the cup")));
  // "inner" is missing: the inner handler waits for the action and is not called once that has
  // failed.
  EXPECT_THAT(steps, ElementsAre("asked"));
}

TEST_F(PelHandlerTest, TypedHandlersAndRequestsReadTheBody) {
  // The using line opens message to the test. This handler declares no route, so its address is
  // plain "score".
  struct ScoreHandler : PelHandlerOf<int> {
    using PelHandlerOf::message;
    using PelHandlerOf::PelHandlerOf;
  };
  const auto typed = PelHandler::Create<ScoreHandler>();
  typed->AddAction("score", {handler->Note("score")});
  typed->Process(client, Packet("score", "350"));
  EXPECT_EQ(typed->message, 350);
  // The client answers at once, so the result can be taken without a coroutine to wait in.
  EXPECT_EQ(client->Request<int>(42, {"echo"}).await_resume().result, 42);
}

}  // namespace
}  // namespace Pelnix
