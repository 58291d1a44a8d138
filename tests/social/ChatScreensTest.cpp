#include "SocialFixture.h"
#include "platform/runtime/PlayerState.h"
#include "platform/ui/TextField.h"
#include "social/list/SocialMenu.h"
#include "social/profile/ProfileDialogController.h"
#include "social/protocol/ChatVariables.h"

namespace {

using testing::ElementsAre;

// The chat's screens against late, doubled and incomplete replies.
class ChatScreens : public SocialFixture {
 protected:
  // Takes the list out of the reply, lets `change` edit it and puts it back in a new "response"
  // that holds nothing but "result". The server keeps the lambda after this call returns, so
  // `change` is captured by copy.
  void AlterListedConversations(const std::function<void(std::vector<SFSObject>&)>& change) {
    standIn.server.Alter("Conversation", "GetUserConversations", [change](SFSObject& reply) {
      auto conversations = reply.GetSFSObject("response").GetSFSArray("result").Objects();
      change(conversations);
      reply.PutSFSObject("response", SFSObject().PutSFSArray("result", SFSArray::FromObjects(conversations)));
    });
  }

  // Leaving the page and coming back makes it ask for its list again.
  void ReenterSocialPage() {
    Tap("homeTab");
    OpenSocialPage();
  }
};

TEST_F(ChatScreens, TheListBearsIncompleteAndDoubledReplies) {
  for (const auto* sender : {&arash, &shirin, &mahtab}) post.Deliver(*sender, player, sender->name);
  AlterListedConversations(
      [](auto& conversations) { conversations[0].PutNull("lastMessageTime").RemoveElement("profiles"); });
  StartAtMenu();
  OpenSocialPage();
  EXPECT_THAT(Texts("conversation/preview"), ElementsAre(shirin.name, mahtab.name, arash.name));
  Tap("conversation#2");
  Run(1);
  EXPECT_FALSE(Shows("RealtimeChatDialog"));

  // A response without a "result" must still end the wait for the list.
  standIn.server.Alter("Conversation", "GetUserConversations",
                       [](SFSObject& reply) { reply.PutSFSObject("response", {}); });
  ReenterSocialPage();
  EXPECT_FALSE(Shows("socialPage/WaitPopup"));

  // The empty reply left the list without arash's conversation, so each of his two messages makes
  // the client ask for it. That gives two requests but must give one row, with the later text.
  post.Deliver(arash, player, "one");
  Receive(arash, "two");
  EXPECT_EQ(Requests("Conversation", "GetUserConversation"), 2);
  EXPECT_THAT(Texts("conversation/preview"), ElementsAre("two"));
}

TEST_F(ChatScreens, AFloodOfConversationsMakesAPageAtMostOnlyWhenAskedAndAFewRowsAFrame) {
  constexpr int pageSize = ConversationHandler::conversationsPageSize;
  // The three floods start at 1, 20,001 and 40,001 with 11,000 ids each, so their ranges never
  // overlap and a row of a later flood can't pass for one already listed.
  const auto flood = [](int firstId) {
    SFSArray rows;
    for (int id = firstId; id < firstId + 11'000; ++id)
      rows.AddSFSObject(SFSObject().PutLong("id", id).PutUtfString("lastMessagePreview", "flood"));
    return SFSObject().PutSFSArray("result", rows);
  };
  const auto floodReplies = [&](int firstId) {
    standIn.server.Alter("Conversation", "GetUserConversations",
                         [=](SFSObject& reply) { reply.PutSFSObject("response", flood(firstId)); });
  };
  // Counts rows by their log lines, which also catches a row that was made and removed again;
  // `rows` sees just those now active.
  const auto made = [] { return LoggedLines().filter("Initializing ChatConversationUI").size(); };
  const auto rows = [] { return static_cast<int>(Screen::Active("conversation").size()); };

  floodReplies(1);
  StartAtMenu();
  Tap("socialTab");
  const int perFrame = Get<SocialMenu>("socialPage")->rowsPerFrame;
  // `before` is the row count at the start of a frame, so the difference is what that one frame
  // added. The bound of 10 * pageSize frames ends the loop if the list stops growing, and the
  // check after it then fails.
  for (int frame = 0, before = rows(); frame < 10 * pageSize && before < pageSize; ++frame, before = rows()) {
    Step();
    EXPECT_LE(rows() - before, perFrame) << "in frame " << frame;
  }
  Run(1);
  EXPECT_EQ(rows(), pageSize);
  EXPECT_EQ(made(), pageSize);
  Shot("chat-flooded");

  // One that nobody asked for, then one that another screen asked for.
  standIn.server.ClearIntercepts();
  standIn.server.Send(
      player, "Conversation",
      SFSObject().PutUtfString("Command", "GetUserConversations").PutSFSObject("response", flood(20'001)));
  Run(1);
  floodReplies(40'001);
  // This reply is awaited by the shared handler, but the social page did not ask for page 3, so it
  // must make no rows of it. With the page's own first request that makes two.
  Shared<ConversationHandler>().GetUserConversations(3);
  Run(1);
  EXPECT_EQ(Requests("Conversation", "GetUserConversations"), 2);
  EXPECT_EQ(rows(), pageSize);
  EXPECT_EQ(made(), pageSize);
}

TEST_F(ChatScreens, AListWhoseReplyWasLostLeavesNoPageAwaitedForAnUnaskedOne) {
  for (const auto* sender : {&arash, &shirin}) post.Deliver(*sender, player, sender->name);
  standIn.server.Drop("Conversation", "GetUserConversations");
  StartAtMenu();
  OpenSocialPage();
  // Makes sure the request was really made and lost while Drop was in force, before the intercepts
  // are cleared.
  ASSERT_EQ(Requests("Conversation", "GetUserConversations"), 1);
  standIn.server.ClearIntercepts();

  const auto listed = testing::UnorderedElementsAre(arash.name, shirin.name);
  ReenterSocialPage();
  EXPECT_THAT(Texts("conversation/preview"), listed);
  // Looks just like an answer to the lost request. Entering the page again has started the list
  // anew, so that request no longer awaits a reply and "stray" must not show.
  const SFSArray stray =
      SFSArray().AddSFSObject(SFSObject().PutLong("id", 99).PutUtfString("lastMessagePreview", "stray"));
  standIn.server.Send(player, "Conversation",
                      SFSObject()
                          .PutUtfString("Command", "GetUserConversations")
                          .PutSFSObject("response", SFSObject().PutSFSArray("result", stray)));
  Run(1);
  EXPECT_THAT(Texts("conversation/preview"), listed);
  ReenterSocialPage();
  EXPECT_THAT(Texts("conversation/preview"), listed);
}

TEST_F(ChatScreens, TheServerCanLockChatAway) {
  const struct {
    const char *key, *value, *pageNotice, *pageText, *refusal;
  } cases[] = {{"minLevel", "7", "unlockLevel", "7", "گفتگو در سطح 7 باز می\u200cشود "},
               {"privateChatEnable", "0", "notice", "این سرویس موقتا در دسترس نیست!",
                "این سرویس موقتا در دسترس نیست"}};
  // The setting is changed before each start, and Quit ends the run so that the next row starts
  // again from the menu. Both ways into a chat are tried, the social page and a player's card, and
  // neither may send its request.
  for (const auto& row : cases) {
    standIn.catalogue.SetSetting("Chat", row.key, row.value);
    StartAtMenu();
    OpenSocialPage();
    EXPECT_EQ(Text(row.pageNotice), QString(row.pageText));
    Shot(QString("chat-locked-") + row.key);
    OpenCard(arash);
    Tap("ProfileDialogController/chat");
    Expect("MessageDialog/message", row.refusal);
    Quit();
  }
  EXPECT_EQ(Requests("Conversation", "GetUserConversations") +
                Requests("Conversation", "GetUserConversationByUserId"),
            0);
}

TEST_F(ChatScreens, EachReplyDrawsItsOwnMessage) {
  standIn.catalogue.SetSetting("Chat", "MessageSizeLimit", "5");
  StartAtMenu();
  OpenCard(arash);
  Tap("ProfileDialogController/chat");
  standIn.server.Delay("PrivateMessage", "SendPrivateMessage", 3);
  // Picks out the second message, "lost", by the number of requests so far, and answers it with an
  // error.
  standIn.server.Alter("PrivateMessage", "SendPrivateMessage", [&](SFSObject& reply) {
    if (Requests("PrivateMessage", "SendPrivateMessage") == 2)
      reply.PutSFSObject("response", SFSObject().PutSFSObject("error", SFSObject().PutInt("code", 4)));
  });
  // All five are tapped before the first reply, which takes 3 seconds. "lost" is refused and the
  // empty text draws nothing, while a lone space is drawn. "1234🎲" is 6 UTF-16 units against a
  // limit of 5, which would split the pair, so it becomes "1234...".
  for (const char* text : {"12345", "lost", "", "1234🎲", " "}) {
    Get<TextField>("messageInput")->text = QString(text);
    Tap("send");
  }
  Run(4);
  EXPECT_THAT(Texts("messageText"), ElementsAre("12345", "1234...", " "));
}

TEST_F(ChatScreens, TwoQuickMessagesAreEachDrawnOnce) {
  post.Deliver(arash, player, "one");
  StartAtMenu();
  OpenSocialPage();
  Tap("conversation");
  Wait("contactBubble");
  post.Deliver(arash, player, "two");
  Receive(arash, "three");
  EXPECT_THAT(Texts("messageText"), ElementsAre("one", "two", "three"));
  EXPECT_FALSE(Shows("RealtimeChatDialog/notice"));
}

TEST_F(ChatScreens, AFirstTalkShowsTheContactsAnswerAndNoOneElses) {
  StartAtMenu();
  OpenCard(arash);
  Tap("ProfileDialogController/chat");
  Send("سلام");
  Expect("ownBubble", "سلام");
  // Arrives while arash's chat is open; the full list of texts below proves it was not drawn
  // there.
  Receive(shirin, "for another chat");
  Receive(arash, "علیک سلام");
  Expect("contactBubble", "علیک سلام");
  EXPECT_THAT(Texts("messageText"), ElementsAre("سلام", "علیک سلام"));
}

TEST_F(ChatScreens, ACardServesOnlyItsOwnPlayerAndOpensOneChat) {
  StartAtMenu();
  // Replies take 3 seconds. Arash's is asked for at about 0 and shirin's at 1.5, so after the next
  // 2 seconds, at 3.5, his has landed on her card and the name must still be empty. Hers follows
  // at about 4.5.
  standIn.server.Delay("Profile", "GetProfile", 3);
  standIn.server.Alter("Profile", "GetProfile", [](SFSObject& reply) {
    SFSObject profile = reply.GetSFSObject("profile");
    profile.RemoveElement("user_profile_status");
    reply.PutSFSObject("profile", profile.PutSFSArray("user_collections", {}));
  });
  ProfileDialogController::Show(arash.id);
  Run(1.5);
  Shot("profile-loading");
  // Clicked while the profile is still loading. The single conversation request counted further
  // down is shirin's, so this click must send none.
  Get<Button>("ProfileDialogController/chat")->Click();
  CloseDialog("ProfileDialogController");
  ProfileDialogController::Show(shirin.id);
  Run(2);
  EXPECT_EQ(Text("ProfileDialogController/name"), "");
  Expect("ProfileDialogController/name", shirin.name);
  EXPECT_EQ(Text("realtimeWinCount/value"), "0");

  standIn.server.Delay("Conversation", "GetUserConversationByUserId", 1);
  Tap("ProfileDialogController/chat");
  Tap("ProfileDialogController/chat");
  Run(3);
  EXPECT_EQ(Requests("Conversation", "GetUserConversationByUserId"), 1);
  EXPECT_EQ(Screen::Active("RealtimeChatDialog").size(), 1);

  // From the chat to the card and back: the first chat's close hook must not undo the second's contact.
  Tap("contactAvatar");
  Tap("ProfileDialogController/chat");
  Run(2);
  Send("سلام");
  Expect("ownBubble", "سلام");
  EXPECT_EQ(Shared<OpponentUserId>().Value(), shirin.id);
}

// Another player's login forgets the contact while the chat is still open: nothing more goes to nobody.
TEST_F(ChatScreens, AForgottenContactIsNeitherWrittenToNorLookedUp) {
  post.Deliver(arash, player, "سلام");
  StartAtMenu();
  OpenSocialPage();
  Tap("conversation");
  Wait("send");
  // Opening the chat may itself have looked up the profile, so later lookups are measured against
  // this count.
  const int lookUps = Requests("Profile", "GetProfile");
  PlayerState::ForgetAll();
  Send("hello");
  Tap("contactAvatar");
  Run(2);
  EXPECT_EQ(Requests("PrivateMessage", "SendPrivateMessage"), 0);
  EXPECT_EQ(Requests("Profile", "GetProfile"), lookUps);
  EXPECT_FALSE(Shows("MessageDialog"));
}

TEST_F(ChatScreens, OpeningTheSettingsSendsNoSwitch) {
  // The reply comes 5 seconds late, when the settings are already open. Setting the switch from it
  // must not count as the player flipping it, which would send EnableChat or DisableChat.
  standIn.server.Delay("Chat", "IsChatEnable", 5);
  StartAtMenu();
  Tap("settings");
  Run(6);
  EXPECT_TRUE(Wait("chatSwitch")->property("isOn").toBool());
  EXPECT_EQ(Requests("Chat", "DisableChat") + Requests("Chat", "EnableChat"), 0);
}

}  // namespace
