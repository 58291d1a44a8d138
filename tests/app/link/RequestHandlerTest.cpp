/*
 * Checks how a request handler passes a reply to the reader registered for its command, and how it
 * sends and logs a request. EchoHandler keeps the texts its one reader was given, so a test can
 * tell which replies got through. Initialize registers the reader and must come before any reply.
 */
#include "Watch.h"
#include "app/link/RequestHandler.h"

namespace {

class EchoHandler : public RequestHandler {
 public:
  QString Name() const override { return "Echo"; }

  void Initialize() override {
    RequestHandler::Initialize();
    AddReader("Say", [this](const SFSObject& response) { heard.append(response.GetUtfString("text")); });
  }

  void Say(const SFSObject& user) {
    CreateCommand("Say");
    sFSObject.PutSFSArray("users", SFSArray::FromObjects({user}));
    Send();
  }

  QStringList heard;

 private:
  // Runs before the reader is called. The key alone counts, so "stale": null cancels as well.
  void PreprocessCommand(const SFSObject& response) override {
    if (response.ContainsKey("stale")) cancelCommand = true;
  }
};

}  // namespace

TEST(RequestHandler, OnlyAKnownCommandThatIsNotCancelledReachesItsReader) {
  EchoHandler handler;
  handler.Initialize();
  for (const char* json : {R"({"text": "no command"})", R"({"Command": "Shout", "text": "unknown"})",
                           R"({"Command": "Say", "text": "cancelled", "stale": null})",
                           R"({"Command": "Say", "text": "hello"})"}) {
    // "hello" comes right after the cancelled reply, so it also shows that a cancellation does not
    // outlast its own reply.
    handler.GetRespond(SFSObject::NewFromJsonData(json));
  }
  EXPECT_THAT(handler.heard, testing::ElementsAre("hello"));
  EXPECT_TRUE(WasLogged("response doesn't have command field"));
  EXPECT_TRUE(WasLogged("unhandled command received: Shout"));
}

TEST(RequestHandler, ARequestReachesOnlyTheLatestConnectionAndIsLoggedMasked) {
  EchoHandler handler;
  std::vector<int> receivers;
  for (const int connection : {1, 2}) {
    // Initializing again drops the earlier subscriber, so the receivers are {2} and not {1, 2}.
    handler.Initialize();
    handler.SendRequest.Subscribe(&handler, [&, connection] { receivers.push_back(connection); });
  }
  // The four masked keys share one value and sit inside an array, so a single one left readable at
  // that depth fails the test.
  handler.Say(SFSObject::NewFromJsonData(
      R"({"name": "Sara", "password": "secret", "token": "secret", "access_token": "secret", "code": "secret"})"));
  EXPECT_THAT(receivers, testing::ElementsAre(2));
  EXPECT_TRUE(WasLogged("[↑SEND] Echo: Say"));
  EXPECT_TRUE(WasLogged("Sara"));
  EXPECT_FALSE(WasLogged("secret"));
}
