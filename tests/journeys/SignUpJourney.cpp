#include <QDirIterator>

#include "Journey.h"
#include "app/collections/CollectionManager.h"
#include "app/config/BuildSetting.h"
#include "app/content/LocalizationManager.h"
#include "app/content/RemoteAssetManager.h"
#include "app/localdata/TutorialSwitch.h"
#include "app/player/User.h"
#include "app/player/UserHandler.h"
#include "platform/device/Device.h"
#include "platform/runtime/Application.h"
#include "platform/sfs/SFSMessage.h"

using testing::ElementsAre;

class SignUpJourney : public Journey {
 protected:
  // Lists the zones in the order of the logins, so that comparing the whole list also catches a
  // login too many.
  QStringList Zones() const {
    QStringList zones;
    for (const auto& login : standIn.server.logins) zones.append(login.zone);
    return zones;
  }

  // Searches the raw bytes of the files below the data folder for the text's UTF-8 form and stops
  // at the first hit, so it finds text that is stored as it stands.
  bool IsOnDisk(const QString& text) const {
    for (QDirIterator files(DataDir(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
      QFile file(files.next());
      if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8())) return true;
    }
    return false;
  }
};

TEST_F(SignUpJourney, ANewPlayerReachesTheMenuAndComesBackToTheSameAccount) {
  LocalData::Map().PutNull(TutorialSwitch::KEY);
  Launch();
  Answer("قوانین");
  Answer("خروج");
  Run(1);
  Shot("sign-up-terms");
  EXPECT_THAT(openedUrls, ElementsAre(BuildSetting::Instance().termsUrl));
  EXPECT_TRUE(quitRequested);
  // Until the player agrees, not even the route is looked up, although the terms were opened and
  // leaving was requested.
  EXPECT_TRUE(standIn.web.Received("/route/").empty());
  EXPECT_TRUE(Device::KeepsScreenOn());

  QStringList downloads;
  // Subscribed before the player agrees, so that the first download's label is not missed.
  RemoteAssetManager::Progress.Subscribe(
      this, [&](const QString& label, const QString&, double) { downloads.append(label); });
  // Keeps the loading screen up for a second longer, which gives the texts below time to be seen
  // before the menu replaces it.
  standIn.server.Delay("InitialData", {}, 1);
  Answer("موافقم");
  Expect("loadingText", "در حال دریافت داده");
  Expect("loadingPercent", "40%", 0);
  Expect("downloadText", "KB) 2/");
  Shot("sign-up-download");
  WaitForScene(SceneName::Menu);

  EXPECT_FALSE(Shows("loading"));
  EXPECT_THAT(Zones(), ElementsAre("SignupZone", "GameZone"));
  EXPECT_EQ(standIn.server.logins.back().params.GetUtfString("client_store"), "CafeBazaar");
  EXPECT_EQ(Shared<User>().id, player.id);
  EXPECT_THAT(downloads, testing::IsSupersetOf({"دانلود متن ها", "دانلود "}));
  EXPECT_NE(LocalizationManager::GetValue("prize_samovar"), "prize_samovar");
  EXPECT_THAT(sounds, testing::IsSupersetOf({"loading", "Click", "curtain_in", "curtain_out"}));

  // Waits until the cover of each collection set has arrived. One still on its way would be served
  // after filesServed is read and look like a repeated download.
  for (const CollectionSetPtr& set : CollectionManager::CollectionSets())
    WaitUntil("the covers have come",
              [&] { return RemoteAssetManager::GetAsset(set->RemoteAssetKey()) != nullptr; });
  Run(2);
  const int filesServed = standIn.content.filesServed;
  downloads.clear();
  Restart();
  WaitForScene(SceneName::Menu);
  EXPECT_THAT(Zones(), ElementsAre("SignupZone", "GameZone", "GameZone"));
  EXPECT_EQ(Shared<User>().id, player.id);
  EXPECT_EQ(standIn.content.filesServed, filesServed);
  EXPECT_THAT(downloads, testing::IsEmpty());
}

TEST_F(SignUpJourney, ASignUpPushedIntoTheGameChangesNothing) {
  StartAtMenu();
  // This connection has not signed up, so a refused login would sign up anew.
  Restart();
  WaitForScene(SceneName::Menu);
  // A valid account that belongs to someone else: if the app obeyed a push, the player's id would
  // change.
  const standin::Player& stranger = standIn.store.CreatePlayer("another device");
  const SFSObject account = stranger.AccountRecord().PutSFSObject("profile", stranger.ProfileRecord());
  const SFSObject pushes[] = {
      SFSObject().PutSFSObject("user", account),
      SFSObject().PutSFSObject("user", account).PutUtfString("warning", "too many accounts"),
      SFSObject().PutUtfString("error", "limit exceed").PutUtfString("access_token", "token"),
  };
  const SFSMessage refusal{SFSMessage::Action::Login,
                           SFSObject().PutShort("ec", 2).PutUtfStringArray("ep", {"x"})};
  // Nothing, a login reply or refusal that the app never asked for, or a logout reply that it never asked
  // for and the refusal of the login that obeying it would send.
  const std::vector<SFSMessage> leads[] = {
      {},
      {{SFSMessage::Action::Login, SFSObject()
                                       .PutUtfString("zn", "SignupZone")
                                       .PutUtfString("un", "another device")
                                       .PutInt("id", 9)
                                       .PutShort("pi", 0)
                                       .PutShort("rs", 0)
                                       .PutSFSArray("rl", {})}},
      {refusal},
      {{SFSMessage::Action::Logout, SFSObject().PutUtfString("zn", "GameZone")}, refusal},
  };
  // Four leads times three pushes make twelve rounds on the same running game. The text gathered
  // in shown tells which messages led to a failure.
  for (const auto& lead : leads) {
    for (const SFSObject& push : pushes) {
      std::string shown;
      for (const SFSMessage& message : lead) {
        standIn.server.Send(player, message);
        shown += message.params.GetDump().toStdString() + " then ";
      }
      standIn.server.Send(player, "Signup", push);
      Run(2);
      EXPECT_FALSE(Shows("MessageDialog")) << shown << push.GetDump().toStdString();
    }
  }
  // Two logins from the first start and one from the restart: the twelve rounds caused none. The
  // restart below then shows that the stored account was not replaced either.
  EXPECT_THAT(Zones(), ElementsAre("SignupZone", "GameZone", "GameZone"));
  Restart();
  WaitForScene(SceneName::Menu);
  EXPECT_EQ(Shared<User>().id, player.id);
}

TEST_F(SignUpJourney, NoSecretReachesTheLogOrTheDataFolder) {
  QStringList secrets;
  // Alters nothing: the hook only reads the token from the reply on its way to the app.
  standIn.server.Alter("QuvestoPlatform", "GetAccessToken",
                       [&](SFSObject& reply) { secrets.append(reply.GetUtfString("token")); });
  StartAtMenu();
  Shared<UserHandler>().AccessTokenReceive.Subscribe(this,
                                                     [&](const QString& token) { secrets.append(token); });
  Shared<UserHandler>().OpenSupportPage();
  WaitUntil("the support page opens", [&] { return !openedUrls.isEmpty(); });
  // Closes the app before the search, so that what it writes on leaving is searched as well.
  Quit();

  // These three checks prove that the search works: the log does hold the sign-up, the folder does
  // hold readable text, and both tokens were seen. Without them, finding no secret could just mean
  // that nothing was searched.
  ASSERT_TRUE(WasLogged("[↓RECEIVE] Signup"));
  ASSERT_TRUE(IsOnDisk("agreement"));
  ASSERT_EQ(secrets.size(), 2);
  // The password joins the two tokens, which makes three secrets to look for.
  for (const QString& secret : secrets << player.password) {
    EXPECT_FALSE(WasLogged(secret));
    EXPECT_FALSE(IsOnDisk(secret));
  }
}

TEST_F(SignUpJourney, AKillLosesOnlyWhatCameAfterTheLastPause) {
  StartAtMenu();
  LocalData::Map().PutNull("before");
  // The pause is what saves the map. "before" was put in ahead of it and survives the kill;
  // "after" was put in later and is lost.
  Application::SetPaused(true);
  Application::SetPaused(false);
  LocalData::Map().PutNull("after");
  Kill();

  EXPECT_TRUE(LocalData::Map().ContainsKey("before"));
  EXPECT_FALSE(LocalData::Map().ContainsKey("after"));
  Launch();
  WaitForScene(SceneName::Menu);
  // The account was saved too, so the launch after the kill did not sign up a second time.
  EXPECT_EQ(Zones().count("SignupZone"), 1);
}

TEST_F(SignUpJourney, AFixedServerNeedsNoRouteService) {
  // With a custom end point the address is already known, and the start goes to the server without
  // asking the route service.
  BuildSetting::Instance().endPointType = BuildSetting::EndpointTypes::Custom;
  BuildSetting::Instance().selectedStoreList = Stores::Myket;
  StartAtMenu();
  EXPECT_TRUE(standIn.web.Received("/route/").empty());
  EXPECT_TRUE(QFile::exists(DataDir() + "/Local.bin"));
  EXPECT_EQ(standIn.server.logins.back().params.GetUtfString("client_store"), "Myket");
}

TEST_F(SignUpJourney, AReleaseBuildFallsSilentAtTheRouteLookup) {
  BuildSetting::Instance().developmentBuild = false;
  StartAtMenu();
  // The switch-off is itself the last line logged, although the start goes on to the menu after
  // it.
  EXPECT_EQ(LoggedLines().last(), "Logging is off");
}

TEST_F(SignUpJourney, HintsSwitchOffAboveTheHintLevel) {
  // The two levels on either side of the limit: at 5 the hints are on, at 6 they are off.
  for (const int level : {5, 6}) {
    Quit();
    player.SetLevel(level);
    StartAtMenu();
    EXPECT_EQ(LocalData::Map().GetBool("gameplay_hint"), level == 5);
  }
}

TEST_F(SignUpJourney, AnAccountThatCouldNotBeReadIsNotKeptAndTheReloadSignsUpAgain) {
  // Announces the error that the spoiled account causes, so that it does not count as a failure of
  // this journey.
  const ExpectedError misread("\"id\" is utf_string, not int");
  standIn.server.Alter("Signup", {}, [](SFSObject& push) {
    push.PutSFSObject("user", SFSObject(push.GetSFSObject("user")).PutUtfString("id", "1"));
  });
  LaunchAsReturningPlayer();
  Answer("شروع دوباره");
  // The spoiling has to stop before the second sign-up's push comes, or that account would be
  // unreadable as well.
  standIn.server.ClearIntercepts();
  WaitForScene(SceneName::Menu);
  // The second "SignupZone" shows that nothing was kept of the unreadable account; a stored one
  // would have gone straight to "GameZone".
  EXPECT_THAT(Zones(), ElementsAre("SignupZone", "SignupZone", "GameZone"));
}
