/*
 * Drives the profile editor, the channels' gifts and the server's refusals through the screen. The
 * helpers wrap the steps that recur: typing a name, looking for an avatar's picture, joining a
 * channel and making the server refuse a command. What the client shows is compared with the
 * server's player, and restarts show what was kept.
 */
#include "SocialFixture.h"
#include "app/content/LiveopsAssetManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextField.h"

namespace {

class ProfileJourney : public SocialFixture {
 protected:
  void TypeName(const QString& name) {
    Get<TextField>("nameInput")->text = QString();
    Tap("nameInput");
    Type(name);
  }

  bool CanSave() { return Get<Button>("save")->interactable; }

  // Looks at every picture under the named item and compares its source with the avatar's own, so
  // one match anywhere inside is enough.
  bool ShowsAvatar(const QString& name, int avatarId) {
    const QUrl wanted = LiveopsAssetManager::Instance()->AvatarSprite(avatarId);
    return std::ranges::any_of(Subtree(Wait(name)), [&](QQuickItem* item) {
      const auto* picture = qobject_cast<Picture*>(item);
      return picture && *picture->source == wanted;
    });
  }

  // Needs the gift's dialog to be open and the channel not yet joined; it ends with the reward
  // collected and the channel marked.
  void JoinChannel(const QString& channel) {
    Tap(channel + "/join");
    Tap("RewardDialog/collect");
    Gone("RewardDialog");
    Wait(channel + "/joined");
  }

  void AnswerWithTheLimit(const QString& extension, const QString& command) {
    // The whole reply is replaced, so nothing of the successful answer reaches the client. It
    // holds until ClearIntercepts, and the command is captured by value because the function
    // outlives this call.
    standIn.server.Alter(extension, command, [command](SFSObject& reply) {
      reply = SFSObject().PutUtfString("Command", command).PutUtfString("error", "limit exceed");
    });
  }
};

TEST_F(ProfileJourney, ANewNameAndAvatarShowEverywhere) {
  // Exactly at the limit of 20: the zero-width non-joiner and the two spaces count as well, and
  // the name mixes both writing directions.
  const QString longestName = "تاس\u200cباز بزرگ Shiraz1";
  ASSERT_EQ(longestName.size(), 20);
  player.CountStatistic("total_hot_dices", 128);
  StartAtMenu();
  Tap("ownProfile");
  Expect("ProfileDialogController/name", player.name);
  EXPECT_EQ(Text("totalHotDice/value"), "128");
  EXPECT_FALSE(Shows("ProfileDialogController/chat"));

  Tap("ProfileDialogController/editProfile");
  EXPECT_FALSE(CanSave());
  TypeName("   ");
  EXPECT_FALSE(CanSave());
  // At 21 characters the button can be tapped, but a message comes instead of a request.
  TypeName(longestName + "x");
  Tap("save");
  Expect("MessageDialog/title", "نام طولانی");
  Answer("باشه");
  EXPECT_EQ(Requests("Profile", "UpdateProfile"), 0);

  // The 23 typed characters are saved as 20, so the outer spaces go before the length is judged.
  TypeName("  " + longestName + " ");
  Tap("avatarChoice#6");
  Run(0.5);
  Shot("profile-editor");
  Tap("save");
  Gone("ChangeProfileDialog");
  EXPECT_EQ(Text("ProfileDialogController/name"), longestName);
  // The choice is a place in the list, not an id, so the id is read from the server after the
  // save.
  const int avatar = player.avatar;
  EXPECT_EQ(player.name, longestName);
  EXPECT_EQ(analytics.filter(QString("Profile:Avatar%1").arg(avatar)).size(), 1);
  EXPECT_TRUE(ShowsAvatar("ProfileDialogController/portrait", avatar));
  Shot("profile-own-card");
  CloseDialog("ProfileDialogController");
  EXPECT_EQ(Text("ownName"), longestName);
  EXPECT_TRUE(ShowsAvatar("ownAvatar", avatar));

  Restart();
  WaitForScene(SceneName::Menu);
  EXPECT_TRUE(ShowsAvatar("ownAvatar", avatar));
  Tap("editProfile");
  Expect("nameInput", longestName);
  TypeName("سارا");
  Tap("save");
  WaitUntil("the name is saved", [&] { return player.name == "سارا"; });
  EXPECT_EQ(player.avatar, avatar);
  // Still the one event from the first save: a change of name alone must not report an avatar.
  EXPECT_EQ(analytics.filter("Profile:Avatar").size(), 1);
}

TEST_F(ProfileJourney, EachChannelsGiftIsPaidOnce) {
  const int gems = player.Balance("gem");
  StartAtMenu();
  Tap("settings");
  Tap("socialGift");
  JoinChannel("telegram");
  EXPECT_EQ(player.Balance("gem"), gems + 25);
  Shot("profile-channel-gifts");

  Restart();
  WaitForScene(SceneName::Menu);
  Tap("settings");
  Tap("socialGift");
  Wait("telegram/joined");
  JoinChannel("instagram");
  // Time for a second reward, such as the first channel's again, to show itself by mistake.
  Run(2);
  EXPECT_FALSE(Shows("RewardDialog"));
  EXPECT_EQ(player.Balance("gem"), gems + 50);
  EXPECT_EQ(openedUrls, (QStringList{standIn.web.Url("/pages/channel.html?telegram"),
                                     standIn.web.Url("/pages/channel.html?instagram")}));

  Restart();
  WaitForScene(SceneName::Menu);
  Tap("settings");
  // Shows that the settings are open, so that the missing entry below means both gifts were taken
  // and not that the page is late.
  Wait("chatSwitch");
  EXPECT_FALSE(Shows("socialGift"));
}

// The server turns a request away when it comes too often; the player may simply try again.
TEST_F(ProfileJourney, ARefusedJoinOrProfileIsTriedAgainWithoutAReload) {
  StartAtMenu();
  AnswerWithTheLimit("User", "JoinSocial");
  AnswerWithTheLimit("Profile", "GetProfile");
  Tap("settings");
  Tap("socialGift");
  Tap("telegram/join");
  // The join button works again once the refusal has been handled, with no reward and no mark.
  WaitUntil("the channel can be joined again",
            [&] { return bool(Get<Button>("telegram/join")->interactable); });
  EXPECT_FALSE(Shows("RewardDialog"));
  EXPECT_FALSE(Shows("telegram/joined"));
  CloseDialog("SocialDiceGiftDialog");
  CloseDialog("SettingDialog");

  Tap("ownProfile");
  // The refused profile must drop its waiting popup, or the dialog would stay blocked, and it does
  // so without a message.
  Gone("ProfileDialogController/WaitPopup");
  EXPECT_FALSE(Shows("MessageDialog"));
  CloseDialog("ProfileDialogController");

  // No restart comes between: the same session has to succeed once the server answers normally.
  standIn.server.ClearIntercepts();
  Tap("settings");
  Tap("socialGift");
  JoinChannel("telegram");
  CloseDialog("SocialDiceGiftDialog");
  CloseDialog("SettingDialog");
  Tap("ownProfile");
  Expect("ProfileDialogController/name", player.name);
}

}  // namespace
