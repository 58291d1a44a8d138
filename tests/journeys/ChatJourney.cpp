/*
 * Drives the chat from the social page: opening a conversation, the order and unread counts of the
 * list, blocking, the chat switches and text meant to upset the layout. Messages from others are
 * put in through the post or the server's extensions, and the tests then read what the app shows.
 * Several checks also count requests or analytics events, so that an action done twice is noticed.
 */
#include "SocialFixture.h"
#include "TournamentSteps.h"
#include "platform/runtime/Space.h"
#include "platform/ui/Toggle.h"
#include "standin/extensions/TournamentExtension.h"
#include "standin/extensions/chat/ChatExtension.h"
#include "standin/extensions/chat/ConversationExtension.h"

namespace {

using testing::ElementsAre;

class ChatJourney : public SocialFixture {
 protected:
  void ChooseOption(const QString& option) {
    // Either the send button or the block notice shows that the status has come; until then the
    // options would be opened on a state that may still change.
    WaitUntil("the block status is known", [&] { return Shows("send") || Shows("blockNotice"); });
    Tap("options");
    Run(0.5);
    Tap("chatOptions/" + option);
  }

  void SwitchOwnChat(bool on) {
    Tap("settings");
    // The switch must stand the other way first, or the tap would turn it to the opposite of what
    // is asked.
    EXPECT_NE(Get<Toggle>("chatSwitch")->isOn, on);
    Tap("chatSwitch");
    CloseDialog("SettingDialog");
  }
};

TEST_F(ChatJourney, FromALeaderboardToAConversation) {
  post.botsAnswer = true;
  standIn.Get<standin::TournamentExtension>().SetScore(player, 1, 4000);
  StartAtMenu();
  OpenSocialPage();
  Expect("notice", "لیست گفتگو شما خالی می باشد");
  Shot("chat-empty-list");

  OpenTournament(*this, 1);
  Tap("LeaderboardDialog/ownRow/openProfile");
  Run(0.5);
  EXPECT_FALSE(Shows("ProfileDialogController"));
  const QString contact = Texts("LeaderboardDialog/row/name").first();
  Tap("LeaderboardDialog/row#0/openProfile");
  Expect("ProfileDialogController/name", contact);
  Run(0.5);
  Shot("chat-profile-card");
  Tap("ProfileDialogController/chat");
  Expect("contactName", contact);
  Run(0.5);
  Shot("chat-first-visit");
  Send("سلام! حالت چطور است؟");
  Expect("ownBubble", "سلام! حالت چطور است؟");
  // The first answer comes to the open dialog, which has had no conversation until now.
  Expect("contactBubble", "سلام رفیق! یک دست بازی کنیم؟");
  Run(0.5);
  Shot("chat-first-answer");
  CloseDialog("RealtimeChatDialog");
  CloseDialog("ProfileDialogController");
  CloseDialog("LeaderboardDialog");

  OpenSocialPage();
  Wait("conversation");
  EXPECT_FALSE(Shows("conversation/unread"));
  Tap("conversation");
  Expect("contactBubble", "سلام رفیق! یک دست بازی کنیم؟");
  Send("Good luck, friend!");
  Expect("contactBubble#1", "امروز");
  Send("امتیازم در Dornel به 12,500 رسید (بدون power-up)!");
  Expect("contactBubble#2", "دور آخر");
  Run(0.5);
  // Three messages of the player's and three answers.
  EXPECT_EQ(Texts("messageText").size(), 6);
  Shot("chat-conversation");
  CloseDialog("RealtimeChatDialog");
  EXPECT_FALSE(Shows("conversation/unread"));
}

// Follows the list through three stages: what waited before the start, what comes while the list
// is open, and what comes while a conversation is open.
TEST_F(ChatJourney, TheListFollowsWhatIsSentReceivedAndRead) {
  post.Deliver(arash, player, "123456789012345");
  // Puts three hours between the two messages, which gives both the order and the two different
  // dates expected below.
  Clock::Skip(std::chrono::hours(3));
  post.Deliver(shirin, player, "12345678901234");
  StartAtMenu();
  Wait("socialTab/badge");
  OpenSocialPage();
  EXPECT_FALSE(Shows("socialTab/badge"));
  // A text of 14 characters is shown whole, and one of 15 keeps them all but still gets the dots.
  // Further down, the 16 characters of "for another chat" are cut to 15.
  EXPECT_THAT(Texts("conversation/preview"), ElementsAre("12345678901234", "123456789012345..."));
  EXPECT_THAT(Texts("conversation/date"), ElementsAre("لحظاتی پیش", "3 ساعت پیش"));

  Receive(arash, "کجایی؟");
  Receive(mahtab, "امشب تورنمنت را از دست نده!");
  EXPECT_THAT(Texts("conversation/name"), ElementsAre(mahtab.name, arash.name, shirin.name));
  // Arash has the message from before the start and the new one, hence 2. The newest sender stands
  // first, which leaves Shirin in row 2 for the tap below.
  EXPECT_THAT(Texts("conversation/unread"), ElementsAre("1", "2", "1"));
  Shot("chat-list");

  Tap("conversation#2");
  Send("آمدم");
  Expect("ownBubble", "آمدم");
  // Goes to Arash while Shirin's conversation is open, so it must not turn up among her messages;
  // it is counted in the list afterwards.
  Receive(arash, "for another chat");
  Receive(shirin, "خوش آمدی");
  EXPECT_THAT(Texts("messageText"), ElementsAre("12345678901234", "آمدم", "خوش آمدی"));
  CloseDialog("RealtimeChatDialog");
  EXPECT_THAT(Texts("conversation/preview"),
              ElementsAre("خوش آمدی", "for another cha...", "امشب تورنمنت را..."));
  // Two counts for three rows: Shirin's conversation was read while open and has no badge, Arash
  // is at 3 and Mahtab still at 1.
  EXPECT_THAT(Texts("conversation/unread"), ElementsAre("3", "1"));
}

TEST_F(ChatJourney, BlockUnblockAndDelete) {
  post.Deliver(arash, player, "سلام");
  auto& conversations = standIn.Get<standin::ConversationExtension>();
  StartAtMenu();
  OpenSocialPage();
  Tap("conversation");
  ChooseOption("block");
  Expect("blockNotice", "شما بلاک کرده\u200cاید");
  // The same option now undoes the block, so its label is checked before it is tapped again.
  Tap("options");
  Expect("chatOptions/block", "رفع بلاک");
  Run(0.5);
  Shot("chat-options");
  EXPECT_TRUE(conversations.HasBlocked(player, arash));
  Tap("chatOptions/block");

  // The block is set on the server behind the app's back, so the app learns of it from the refusal
  // of the next message.
  conversations.SetBlocked(arash, player, true);
  Send("ببخشید");
  Expect("MessageDialog/message", "شما بلاک شدید!\nنمی\u200cتوانید پیامی ارسال کنید");
  Answer("باشه");
  Expect("blockNotice", "شما بلاک شده\u200cاید");
  // Shows that the second tap on the option reached the server; the block now in force is the
  // contact's.
  EXPECT_FALSE(conversations.HasBlocked(player, arash));
  EXPECT_FALSE(Shows("ownBubble"));
  ChooseOption("terms");
  EXPECT_THAT(openedUrls, ElementsAre(standIn.web.Url("/pages/terms.html")));
  CloseDialog("RealtimeChatDialog");

  Tap("conversation");
  ChooseOption("delete");
  Run(0.5);
  Shot("chat-delete");
  Tap("confirmDelete");
  Gone("RealtimeChatDialog");
  Expect("notice", "لیست گفتگو شما خالی می باشد");
  EXPECT_EQ(Requests("Conversation", "DeleteConversations"), 1);
  // The filter looks for a part of the text, and the prefix before the action keeps "Block" from
  // also counting "Unblock".
  for (const char* action : {"Block", "Unblock", "GameRules", "DeleteChat"})
    EXPECT_EQ(analytics.filter(QString("Social:Chat:") + action).size(), 1) << action;
}

// Sending is refused for two different reasons, the player's own switch and the contact's, and
// each has its own message.
TEST_F(ChatJourney, ChatOffAndOn) {
  post.Deliver(arash, player, "سلام");
  StartAtMenu();
  OpenSocialPage();
  SwitchOwnChat(false);
  Tap("conversation");
  Send("یک");
  Expect("MessageDialog/message", "شما گفتگو را در تنظیمات بسته\u200cاید!");
  Answer("باشه");
  CloseDialog("RealtimeChatDialog");

  SwitchOwnChat(true);
  standIn.Get<standin::ChatExtension>().SetEnabled(arash, false);
  Tap("conversation");
  Send("دو");
  Expect("MessageDialog/message", "مخاطب، گفتگو خود را بسته است!");
  Answer("باشه");
  // The conversation stays open here, so the next message must go through without opening it anew.
  standIn.Get<standin::ChatExtension>().SetEnabled(arash, true);
  Send("سه");
  Expect("ownBubble", "سه");
  // One request each way: the contact's switch was changed on the server directly and adds none.
  EXPECT_EQ(Requests("Chat", "DisableChat"), 1);
  EXPECT_EQ(Requests("Chat", "EnableChat"), 1);
}

TEST_F(ChatJourney, HostileTextIsHarmless) {
  // The image address leads to the test's own web server, where a request for it would be
  // recorded.
  const QString markup = QString("<img src='%1'><color=#f00>x</color>").arg(standIn.web.Url("/trap"));
  const QStringList hostile = {markup, "\u202Eabc\u202D\u2067سلام\u200F\u200E", QString(10'000, 'W'),
                               QString(5000, '\n') + "x"};
  const std::vector<standin::Player*> bots = standIn.store.Bots();
  for (int i = 0; i < hostile.size(); ++i) {
    bots[i]->name = hostile[i];
    post.Deliver(*bots[i], player, hostile[i]);
  }
  // The later time lifts the third bot's conversation to the top of the list, where conversation#0
  // is tapped.
  Clock::Skip(std::chrono::seconds(1));
  for (const QString& text : hostile) post.Deliver(*bots[2], player, text);
  StartAtMenu();
  OpenSocialPage();
  Shot("chat-hostile-list");

  Tap("conversation#0");
  // The third bot sent its own text first and then the four, so the fifth bubble has index 4.
  Wait("contactBubble#4");
  Run(0.5);
  Shot("chat-hostile-messages");
  // Index 1 is the markup, after the bot's own long text at index 0, and it must appear letter for
  // letter.
  EXPECT_EQ(Texts("messageText").at(1), markup);
  const QRectF view = Space::Bounds(Wait("messages"));
  for (QQuickItem* label : Screen::Active("messageText")) {
    const QRectF text = Space::Bounds(label);
    EXPECT_TRUE(Space::Bounds(label->parentItem()).contains(text));
    // The height limit matters for the text of 5000 line breaks, which would otherwise push the
    // rest of the conversation far away.
    EXPECT_TRUE(text.left() > view.left() && text.right() < view.right() && text.height() < 3000);
  }

  Tap("contactAvatar");
  Expect("ProfileDialogController/name", "WWW");
  Run(0.5);
  Shot("chat-hostile-card");
  // A request here would mean that some label had treated the markup as HTML and loaded its image.
  EXPECT_TRUE(standIn.web.Received("/trap").empty());
}

}  // namespace
