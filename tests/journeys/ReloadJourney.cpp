/*
 * Breaks the link, the server's messages or the scene switch in turn, and checks that the player
 * is offered a reload that leads to a working menu. Most tests end in ReloadBy, which takes the
 * offer and waits for a fresh scene. Its caption tells the two kinds of trouble apart: "try again"
 * after a lost connection, "start again" after an error. Shared objects such as UserHandler
 * outlive a reload, so several tests count events to catch handlers that were added twice.
 */
#include "Journey.h"
#include "TournamentSteps.h"
#include "app/link/InitialDataHandler.h"
#include "app/link/SmartFoxManager.h"
#include "app/player/User.h"
#include "app/player/UserHandler.h"
#include "platform/network/Deadlines.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "shop/purchases/IAPManager.h"

class ReloadJourney : public Journey {
 protected:
  void ReloadBy(const QString& caption) {
    // Taken before the answer, because afterwards Find could return the new root. QPointer turns
    // null when the object is destroyed, which is what the wait looks for.
    const QPointer<Scene> oldRoot = Scenes::Find("Awake");
    Answer(caption);
    WaitUntil("the old root scene is freed", [&] { return !oldRoot; });
    WaitForScene(SceneName::Menu);
    EXPECT_FALSE(Shows("MessageDialog"));
  }

  // Sets the gems on the server and pushes them with a token.
  void PushToken(int gems, const QString& error) {
    SFSObject push;
    push.PutUtfString("Command", "GetAccessToken")
        .PutUtfString("access_token", "t")
        .PutUtfString("token", "t");
    // Added on the way out, since the stand-in itself sends no transactions with an error.
    if (!error.isEmpty())
      standIn.server.Alter("User", {}, [=](SFSObject& sent) { sent.PutUtfString("error", error); });
    player.SetBalance("gem", gems);
    standIn.server.Send(player, "User", push);
    // Cleared as soon as the push is out, so the messages of a following reload arrive unaltered.
    // This also drops any alteration that a test set up beforehand.
    standIn.server.ClearIntercepts();
    Run(0.5);
  }

  static int Gems() { return Shared<User>().Item(ResourceType::gem); }
};

TEST_F(ReloadJourney, ACutLinkBringsThePlayerBackThreeTimesWithNothingDoubled) {
  int payloads = 0;
  int tokens = 0;
  // Subscribed once, before the first start, and kept over all three reloads. The start itself
  // delivers the first payload, so after round 1 the count is 2.
  InitialDataHandler::OnDataReceived.Subscribe(this, [&] { ++payloads; });
  Shared<UserHandler>().AccessTokenReceive.Subscribe(this, [&] { ++tokens; });
  StartAtMenu();

  for (int round = 1; round <= 3; ++round) {
    standIn.server.CutLink();
    Expect("MessageDialog/title", "قطع ارتباط");
    Run(0.5);
    Shot("reload-link-cut");
    // A new balance in each round, 101, 102 and 103, shows that the reload took fresh data and did
    // not keep the old.
    player.SetBalance("gem", 100 + round);
    ReloadBy("تلاش دوباره");
    EXPECT_EQ(Gems(), 100 + round);
    EXPECT_EQ(payloads, round + 1);

    sounds.clear();
    Button::AnyClicked.Raise();
    // A click handler left over from an earlier round would play the sound a second time.
    EXPECT_EQ(sounds.count("Click"), 1);
    Shared<UserHandler>().GetAccessToken();
    Run(0.5);
    EXPECT_EQ(standIn.server.Received("User", "GetAccessToken").size(), round);
    EXPECT_EQ(tokens, round);
  }

  const ShopItemDataPtr item = Shared<IAPManager>().FindItem(1);
  // After three reloads one purchase must still give exactly one revenue event. The expected
  // amount is ten times the item's price.
  Shared<IAPManager>().PurchaseSuccess.Raise(item, "receipt");
  EXPECT_THAT(analytics.filter("revenue"),
              testing::ElementsAre(QString("revenue %1 %2 0").arg(item->slug).arg(item->price * 10)));
}

TEST_F(ReloadJourney, AReplyThatStopsHalfWayEndsInTheConnectionErrorAtItsDeadline) {
  StartAtMenu();
  standIn.server.Intercept("User", "GetAccessToken",
                           [](standin::GameServer::Delivery& reply) { reply.stalls = true; });
  Shared<UserHandler>().GetAccessToken();
  // Stops one second short of the window, when no message may show yet. The next wait of 2 seconds
  // reaches one second past it, so the error must come close to the deadline.
  Run(Deadlines::paceWindowSeconds - 1);
  EXPECT_FALSE(Shows("MessageDialog"));
  Expect("MessageDialog/title", "قطع ارتباط", 2);
  Run(0.5);
  Shot("reload-reply-stalled");
  // Without this, token replies after the reload would stall as well.
  standIn.server.ClearIntercepts();
  ReloadBy("تلاش دوباره");
}

TEST_F(ReloadJourney, TheMessageOutlastsTheSwitchDuringWhichTheLinkWasCut) {
  LaunchAsReturningPlayer();
  Wait("curtain");
  // Cut while the curtain is up, so the message is raised in the middle of a scene change and has
  // to survive the old scene.
  standIn.server.CutLink();
  WaitForScene(SceneName::Menu);
  ReloadBy("تلاش دوباره");
}

TEST_F(ReloadJourney, TheMessageStaysAboveTheStartPageOfAGameThatCannotBegin) {
  StartAtMenu();
  EnterTournament(*this, 1);
  standIn.server.CutLink();
  WaitForScene(SceneName::Game);
  Wait("TournamentStartPage");
  Run(1);
  ReloadBy("تلاش دوباره");
}

TEST_F(ReloadJourney, AReloadCancelsTheSwitchUnderWay) {
  StartAtMenu();
  // With the route down the reload cannot get past the gate. A Menu scene that still turns up
  // could only come from the switch that should have been cancelled.
  standIn.route.down = true;
  Shared<SceneLoader>().LoadMenuScene(nullptr, true);
  Run(0.3);
  Shared<SceneLoader>().ReloadGame();
  Run(2);
  EXPECT_EQ(Scenes::Find("Menu"), nullptr);

  standIn.route.down = false;
  Tap("gate/retry");
  WaitForScene(SceneName::Menu);
}

TEST_F(ReloadJourney, ASecondSwitchIsDroppedAndTapsAreBlockedMeanwhile) {
  StartAtMenu();
  SceneLoader& loader = Shared<SceneLoader>();
  std::vector<bool> curtains;
  loader.SceneChanged.Subscribe(this, [&](SceneName, bool withUI) { curtains.push_back(withUI); });
  const QPointer<Scene> oldMenu = Scenes::Active();
  // The two calls differ in their last argument, so SceneChanged shows which one was carried out:
  // a single false means that the second was dropped, not queued.
  loader.LoadMenuScene(nullptr, false);
  loader.LoadMenuScene(nullptr, true);
  // Still in the middle of the switch: the old menu is active but must not take taps.
  Run(0.55);
  EXPECT_EQ(Scenes::Active(), oldMenu);
  EXPECT_TRUE(Shows("touchBlocker"));
  EXPECT_FALSE(Shows("curtain"));

  Run(2);
  EXPECT_THAT(curtains, testing::ElementsAre(false));
  EXPECT_FALSE(oldMenu);
  EXPECT_EQ(Scenes::Active(), Scenes::Find("Menu"));
  EXPECT_FALSE(Shows("touchBlocker"));
}

TEST_F(ReloadJourney, AFailedSwitchOpensTheCurtainAndOffersAReload) {
  StartAtMenu();
  const ExpectedError error("broken scene");
  Scenes::Loaded.SubscribeOnce(this, [] { throw Failure("broken scene"); });
  Shared<SceneLoader>().LoadMenuScene(nullptr, true);
  Wait("MessageDialog");
  // A loader that stayed busy would drop the next switch, and the player would be stuck.
  EXPECT_FALSE(Shared<SceneLoader>().IsBusy());
  ReloadBy("شروع دوباره");
  // The error of a component that fails to start is caught where it starts, yet the scene cannot run.
  const ExpectedError notStarted("the scene Menu could not start");
  // Subscribed from inside Loaded, so that the throw hits the start of this very scene. Both
  // subscriptions work once, which lets the reload that follows succeed.
  Scenes::Loaded.SubscribeOnce(
      this, [this] { FrameLoop::Starting.SubscribeOnce(this, [] { throw Failure("broken scene"); }); });
  Shared<SceneLoader>().LoadMenuScene(nullptr, true);
  ReloadBy("شروع دوباره");
}

TEST_F(ReloadJourney, OnlyLimitExceedLetsAnErrorReplyThrough) {
  std::vector<int> gemsAtReader;
  Shared<UserHandler>().AccessTokenReceive.Subscribe(this, [&] { gemsAtReader.push_back(Gems()); });
  StartAtMenu();
  PushToken(11, "limit exceed");
  EXPECT_FALSE(Shows("MessageDialog"));
  PushToken(22, "broken");
  // The reader already sees 11, so the balance is updated before it is called. The broken push
  // neither reaches the reader nor changes the balance, and the 22 held by the server appears only
  // after the reload.
  EXPECT_THAT(gemsAtReader, testing::ElementsAre(11));
  EXPECT_EQ(Gems(), 11);
  ReloadBy("شروع دوباره");
  EXPECT_EQ(Gems(), 22);
}

TEST_F(ReloadJourney, AnotherPlayersTransactionsAreIgnored) {
  StartAtMenu();
  const int before = Gems();
  standIn.server.Alter("User", {}, [](SFSObject& push) {
    SFSObject holding = push.GetSFSArray("transactions").GetSFSObject(0);
    // Any other user id will do. The changed entry is put back as the only transaction, so a
    // balance of before + 5 would mean that the owner was not checked.
    holding.PutInt("user_id", holding.GetInt("user_id") + 1);
    push.PutSFSArray("transactions", SFSArray::FromObjects({holding}));
  });
  PushToken(before + 5, {});
  EXPECT_EQ(Gems(), before);
}

TEST_F(ReloadJourney, AReaderThatThrowsOffersAReloadEvenIfWhatItStartedCaughtTheError) {
  StartAtMenu();
  const ExpectedError error("out of step");
  Shared<UserHandler>().AccessTokenReceive.SubscribeOnce(this, [] { throw Failure("out of step"); });
  PushToken(1, {});
  ReloadBy("شروع دوباره");
  // As a coroutine does, which the reader started and which throws before its first wait.
  Shared<UserHandler>().AccessTokenReceive.SubscribeOnce(
      this, [] { Guarded([] { throw Failure("out of step"); }); });
  PushToken(2, {});
  ReloadBy("شروع دوباره");
}

TEST_F(ReloadJourney, AFloodOfUnreadablePushesOffersOneReload) {
  StartAtMenu();
  const ExpectedError unknown("level 999 not found");
  const SFSObject leaderboard =
      SFSObject()
          .PutUtfString("Command", "LeaderBoard")
          .PutSFSArray("leaderboard",
                       SFSArray().AddSFSObject(SFSObject().PutInt("user_id", 3).PutInt("level", 999)));
  for (int push = 0; push < 4; ++push) standIn.server.Send(player, "Tournament", leaderboard);
  Run(1);
  // Four faults in a row share one dialog, since a stack of them would need an answer each.
  EXPECT_EQ(Screen::Active("MessageDialog").size(), 1);
  Shot("reload-one-offer");
  ReloadBy("شروع دوباره");
  // Once the offer is taken, the next fault gets one of its own.
  standIn.server.Send(player, "Tournament", leaderboard);
  ReloadBy("شروع دوباره");
}

TEST_F(ReloadJourney, ALinkThatTheAppClosedIsOnlyNoticedOnResume) {
  StartAtMenu();
  SmartFoxManager::Disconnect();
  // Neither the closed link nor the pause itself may raise the message. It is due only when the
  // app comes back to the front.
  Run(1);
  Application::SetPaused(true);
  EXPECT_TRUE(Screen::Active("MessageDialog").isEmpty());
  Application::SetPaused(false);
  ReloadBy("تلاش دوباره");
}
