/*
 * Drives the chat's request handlers, its observable conversation and its text helper directly,
 * with no server and no screens. The fixture catches what a handler would send as one string; its
 * helpers feed a handler the JSON of a reply and give back what the matching event was raised
 * with, or nothing if it stayed silent. Pages of conversations have an order to keep: a reply is
 * raised only while a page asked for earlier is awaited, so tests call GetUserConversations before
 * Page.
 */
#include "Watch.h"
#include "app/player/User.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/sfs/SFSValue.h"
#include "social/ChatText.h"
#include "social/protocol/ChatHandler.h"
#include "social/protocol/ChatVariables.h"
#include "social/protocol/ConversationHandler.h"
#include "social/protocol/PrivateMessageHandler.h"

namespace {

// A double would round it.
constexpr qint64 hugeId = 9'007'199'254'740'993;

class ChatProtocol : public testing::Test, public Owner {
 protected:
  // The id 7 is the "userId" in the expected requests. Both handlers write to the same `sent`, so
  // it holds the latest request: command, a space, then the JSON text.
  ChatProtocol() {
    Shared<User>().id = 7;
    for (RequestHandler* handler : std::initializer_list<RequestHandler*>{&conversations, &messages}) {
      handler->Initialize();
      handler->SendRequest.Subscribe(this, [this](const SFSObject& request) {
        sent = request.GetUtfString("Command") + ' ' + request.Find("request")->As<SFSText>()->text;
      });
    }
  }

  // What `event` is raised with when that "response" arrives.
  template <class T>
  std::optional<T> Answer(RequestHandler& handler, Event<T>& event, const QString& command,
                          const QString& response) {
    std::optional<T> heard;
    // The lambda writes to the local `heard`, so it is subscribed under an owner just as
    // short-lived and not under the fixture, which lives on through later calls.
    const Owner listener;
    event.Subscribe(&listener, [&](const T& value) { heard = value; });
    handler.GetRespond(
        SFSObject::NewFromJsonData(QString(R"({"Command": "%1", "response": %2})").arg(command, response)));
    return heard;
  }

  // The page raised when that "response" arrives for "GetUserConversations".
  std::optional<std::pair<int, ConversationsResult>> Page(const QString& response) {
    std::optional<std::pair<int, ConversationsResult>> heard;
    const Owner listener;
    conversations.OnUserConversationsReceive.Subscribe(
        &listener, [&](int page, const ConversationsResult& result) { heard.emplace(page, result); });
    conversations.GetRespond(SFSObject::NewFromJsonData(
        QString(R"({"Command": "GetUserConversations", "response": %1})").arg(response)));
    return heard;
  }

  auto Messages(const QString& response) {
    return Answer(conversations, conversations.OnConversationMessagesReceive,
                  "GetPrivateConversationMessages", response);
  }

  ConversationHandler conversations;
  PrivateMessageHandler messages;
  QString sent;
};

TEST_F(ChatProtocol, RequestsAreCompactJsonInAFixedOrder) {
  // The compared texts pin key order and spacing as well as values. Empty content is still sent,
  // as kind "base". Requests name the kind under "$", the replies in the next test under "$$".
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { conversations.GetUserConversation(hugeId); },
       R"(GetUserConversation {"userId":7,"conversationId":9007199254740993})"},
      {[&] { conversations.GetUserConversations(2); }, R"(GetUserConversations {"userId":7,"page":2})"},
      {[&] { conversations.GetUserConversationByUserId(42); },
       R"(GetUserConversationByUserId {"userId":7,"contactId":42,"page":0})"},
      {[&] { conversations.GetConversationMessages(5, 1); },
       R"(GetConversationMessages {"userId":7,"conversationId":5,"page":1})"},
      {[&] { conversations.GetPrivateConversationMessages(42, 1); },
       R"(GetPrivateConversationMessages {"userId":7,"contactId":42,"page":1})"},
      {[&] {
         conversations.DeleteConversations({5, 6});
       },
       R"(DeleteConversations {"userId":7,"conversationIds":[5,6]})"},
      {[&] { conversations.GetUserStatus(42); }, R"(UserStatus {"userId":0,"contactId":42})"},
      {[&] { messages.SendPrivateMessage(42, {TextMessageContentDto{"سلام \"[\n"}}); },
       R"(SendPrivateMessage {"userId":7,"contactId":42,"messageContent":{"$":"text","text":"سلام \"[\n"}})"},
      {[&] { messages.SendPrivateMessage(42, {}); },
       R"(SendPrivateMessage {"userId":7,"contactId":42,"messageContent":{"$":"base"}})"},
  };
  for (const auto& [send, expected] : cases) {
    send();
    EXPECT_EQ(sent, expected);
  }
}

TEST_F(ChatProtocol, ReadsEveryKindOfMessage) {
  // The first date is 03:30:01.5 at an offset of +03:30, so 00:00:01.5 UTC, or 1500 ms. "SenderId"
  // with a capital is not the field, so that sender stays 0. Content without a kind is present but
  // holds monostate, while null content leaves the pointer empty.
  const auto read = Messages(R"([
    {"senderId": {"$long": 3}, "conversationId": 9007199254740993, "createdDate": "1970-01-01T03:30:01.5000000+03:30",
     "content": {"text": "hi", "$$": "text"}},
    {"content": {"$$": "sticker", "id": 4, "packId": 2}, "SenderId": 9},
    {"content": {"text": "no kind"}},
    {"content": null}])")
                        .value();

  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0].senderId, 3);
  EXPECT_EQ(read[0].conversationId, hugeId);
  EXPECT_EQ(read[0].createdDate, FromUnixMillis(1500));
  EXPECT_EQ(read[0].content->As<TextMessageContentDto>()->text, "hi");
  EXPECT_EQ(read[1].content->As<StickerMessageContentDto>()->packId, 2);
  EXPECT_EQ(read[1].senderId, 0);
  EXPECT_TRUE(read[2].content->As<std::monostate>());
  EXPECT_FALSE(read[3].content);
}

TEST_F(ChatProtocol, AnUnreadableReplyRaisesNothing) {
  // A null, an object where a list is due, an unknown kind, a string for a number and a date that
  // can't be parsed: one such element keeps the whole reply from being raised.
  for (const char* response : {"null", "{}", R"([{"content": {"$$": "voice"}}])", R"([{"senderId": "3"}])",
                               R"([{"createdDate": "yesterday"}])"})
    EXPECT_FALSE(Messages(response)) << response;
}

TEST_F(ChatProtocol, AnEnvelopeWithoutAResultIsRaisedAsItIs) {
  for (const char* response : {"{}", R"({"result": null})", R"({"error": {"code": 5}})"}) {
    const auto one =
        Answer(conversations, conversations.OnUserConversationReceive, "GetUserConversation", response);
    // Page would give nothing without this, as no page would be awaited. GetUserConversation's
    // reply needs no request before it.
    conversations.GetUserConversations(0);
    const auto all = Page(response);
    EXPECT_FALSE(one.value().result) << response;
    EXPECT_FALSE(all.value().second.result) << response;
  }
}

TEST_F(ChatProtocol, OnlyAnAskedPageOfConversationsIsRaisedAndAtMostAPageOfIt) {
  const auto listing = [](int count) {
    QStringList rows;
    for (int id = 1; id <= count; ++id) rows.append(QString(R"({"id": %1})").arg(id));
    return QString(R"({"result": [%1]})").arg(rows.join(','));
  };
  EXPECT_FALSE(Page(listing(3)));

  // The replies carry no page number and are matched to requests in the order asked. The 3 rows go
  // to page 0 and the 11,000 to page 4, cut to the first conversationsPageSize rows, as the last
  // id shows. A third reply finds no page left.
  conversations.GetUserConversations(0);
  conversations.GetUserConversations(4);
  const auto first = Page(listing(3));
  const auto flood = Page(listing(11'000));
  ASSERT_TRUE(first && flood);
  EXPECT_EQ(first->first, 0);
  EXPECT_EQ(first->second.result->size(), 3u);
  EXPECT_EQ(flood->first, 4);
  ASSERT_EQ(flood->second.result->size(), size_t{ConversationHandler::conversationsPageSize});
  EXPECT_EQ(flood->second.result->back().id, ConversationHandler::conversationsPageSize);
  EXPECT_FALSE(Page(listing(3)));
}

TEST_F(ChatProtocol, APageStaysAwaitedHoweverLateItsReplyUntilTheListStartsAnew) {
  const QString listing = R"({"result": [{"id": 1}]})";
  const struct {
    const char* name;
    std::optional<int> lost;  // asked before, and its reply never comes
    int next;
    double late;
  } cases[] = {
      {"slow", std::nullopt, 1, 59},
      {"later than a minute", std::nullopt, 0, 65},
      {"anew", 4, 0, 0},
  };
  // The cases share one handler, so the closing check of each also shows that no awaited page is
  // left over for the next. In "anew", page 4 goes unanswered and page 0 is asked: the one reply
  // lands as page 0, and 4 is no longer awaited.
  for (const auto& each : cases) {
    if (each.lost) conversations.GetUserConversations(*each.lost);
    conversations.GetUserConversations(each.next);
    FrameLoop::Run(each.late);
    const auto landed = Page(listing);
    ASSERT_TRUE(landed) << each.name;
    EXPECT_EQ(landed->first, each.next) << each.name;
    EXPECT_EQ(landed->second.result->size(), 1u) << each.name;
    EXPECT_FALSE(Page(listing)) << each.name;
  }
}

TEST_F(ChatProtocol, OnlyAnAgreedSwitchIsAnnounced) {
  ChatHandler chat;
  chat.Initialize();
  int disabled = 0;
  chat.OnDisableChatReceive.Subscribe(this, [&] { ++disabled; });
  for (const bool agreed : {false, true})
    chat.GetRespond(SFSObject().PutUtfString("Command", "DisableChat").PutBool("response", agreed));
  EXPECT_EQ(disabled, 1);
}

TEST_F(ChatProtocol, TheOpenConversationKeepsWhatItIsNotGiven) {
  ConversationWithProfileDtoVariable open;
  open.SetValue(std::make_shared<ConversationWithProfileDto>());
  open.PrivateMessageSent("hello");
  open.UpdateNewMessageCount(3);
  // nullopt keeps the preview "hello" and keepCount keeps the 3; neither means an empty text or a
  // zero.
  open.PrivateMessageSent(std::nullopt);
  open.UpdateNewMessageCount(ConversationWithProfileDtoVariable::keepCount);

  EXPECT_EQ(open.Value()->lastMessagePreview, "hello");
  EXPECT_EQ(open.Value()->newMessageCount, 3);
  EXPECT_EQ(open.Value()->lastMessageTime, Clock::DeviceNow());
}

TEST(ChatText, NeverSplitsASurrogatePair) {
  // 🎲 takes two UTF-16 units, so "ab🎲" just fits a limit of 4. With a "c" behind it, 4 cuts after
  // the pair, while 3 would fall between its halves, so the whole pair goes. The dots come on top
  // of the limit. mid(1) leaves half a 🎲 in front, which SanitizeInput drops.
  EXPECT_EQ(ChatText::Limit("ab🎲", 4), "ab🎲");
  EXPECT_EQ(ChatText::Limit("ab🎲c", 4), "ab🎲...");
  EXPECT_EQ(ChatText::Limit("ab🎲c", 3), "ab...");
  EXPECT_EQ(ChatText::SanitizeInput(QString("🎲a🎲").mid(1)), "a🎲");
}

}  // namespace
