#include "DiceTable.h"
#include "Journey.h"
#include "RewardSteps.h"
#include "TournamentSteps.h"
#include "app/player/User.h"
#include "platform/billing/TestStore.h"
#include "platform/ui/Button.h"
#include "standin/extensions/DiceGridGameExtension.h"
#include "standin/extensions/realtime/RealtimeGameExtension.h"

namespace {

using standin::Faces;

// A new player on a new device, with everything that a new account meets: the terms, the tutorial, the
// welcome chest, the gifts and offers, and every one-time tip.
class FirstDayJourney : public Journey, public Throws {
 protected:
  static constexpr int gridTournament = 5;

  // The gift and offer tables are filled from the shipped catalogue, since this journey depends on
  // them, and the account starts with one tutorial chest to open.
  FirstDayJourney() {
    const standin::Catalogue shipped(standin::Folder("catalogue"));
    for (const char* table : {"pending_gifts", "offer_campaigns"})
      standIn.catalogue.SetRows(table, shipped.Rows(table));
    player.SetBalance("tutorialChest", 1);
  }

  // Taps what each step asks for, to the tutorial's end.
  void PlayTutorial() {
    // The tutorial is over once local data holds its key. The limit of 60 steps turns a tutorial
    // that is stuck into a failure instead of an endless loop.
    for (int step = 0; !LocalData::Map().ContainsKey("tutorial"); ++step) {
      ASSERT_LT(step, 60) << "the tutorial never ends";
      // The number of progression events before the step tells whether the dice taps alone moved
      // the tutorial on. If it has grown, the step is done and a further tap could hit the next
      // one.
      const auto begun = analytics.filter("progression Start").size();
      Run(1.1);
      // A picture is taken at each sixth step, its number padded to two digits, as in 00, 06 and
      // 12, so that the names sort in order.
      if (step % 6 == 0) Shot(QString("first-day-tutorial-%1").arg(step, 2, 10, QChar('0')));
      while (Shows("glowingDie")) {
        Run(0.2);
        Tap("glowingDie");
      }
      if (analytics.filter("progression Start").size() == begun)
        Tap(Shows("tapToContinue") ? "tapToContinue" : "tutorialTarget");
    }
  }

  // One throw, of which all that scores is kept.
  void PlayRound() {
    table.Roll();
    table.KeepBest();
  }

  bool CanRoll() const {
    // With no active cup the list gives a null item, and the cast then gives null too, so the
    // answer is simply no. A cup that something covers does not count either, as a tap would not
    // reach it.
    const auto* cup = qobject_cast<Button*>(Screen::Active("cup").value(0));
    return cup && cup->interactable && !Screen::Cover(cup);
  }

  // The player's own resources, which the server and the app must agree on.
  QMap<QString, int> Holdings() {
    // Returns the server's balances, after checking that the app's own user holds the same
    // numbers. A call is therefore a check in itself, wherever it stands.
    QMap<QString, int> held;
    for (const QString resource : {"gem", "xp", "untumbik", "resetRound", "extraDice", "tutorialChest"}) {
      held[resource] = player.Balance(resource);
      EXPECT_EQ(Shared<User>().Item(ParseResourceType(resource).value()), held[resource])
          << resource.toStdString();
    }
    return held;
  }

  // The menu's bar, as names and texts.
  QStringList Bar() {
    // Each entry is the item's name, a space and its text. Names contain no spaces, so the later
    // comparison can split at the first one and leave the text whole.
    QStringList shown;
    for (const char* name : {"gems/plus/count", "xp/level", "xp/current", "untumbik/count/amount",
                             "resetRound/count/amount", "extraDice/count/amount"})
      shown.append(QString("%1 %2").arg(name, Text(name)));
    return shown;
  }

  static inline const QString greeting = "سلام! امروز روز اول من است.";

  // The seats are looked up at each call, so they belong to the match the player is in at that
  // moment.
  standin::Seat& OwnSeat() { return realtime.MatchOf(player).SeatOf(player); }
  standin::Seat& RivalSeat() { return realtime.MatchOf(player).RivalOf(OwnSeat()); }

  standin::RealtimeGameExtension& realtime = standIn.Get<standin::RealtimeGameExtension>();
  standin::DiceGridGameExtension& grid = standIn.Get<standin::DiceGridGameExtension>();
  DiceTable table{*this};
};

}  // namespace

TEST_F(FirstDayJourney, FromTheTermsToARestartWithEverythingKept) {
  Launch();
  Answer("موافقم");
  WaitForScene(SceneName::Game);
  PlayTutorial();
  WaitForScene(SceneName::Menu);

  // The welcome chest waits at the first menu.
  Wait("ChestDialog/tutorialChest");
  Run(1);
  Shot("first-day-chest");
  const QMap<QString, int> beforeChest = Holdings();
  OpenChest(*this);
  Run(1.5);
  Shot("first-day-chest-open");
  Tap("ChestDialog/continue");
  // The expected holdings are worked out from the chest's own analytics: the third word names the
  // resource and the fourth the amount, so a line with "untumbik 1" adds one untumbik. Several
  // lines for one resource add up, and the chest itself is spent.
  QMap<QString, int> prize = beforeChest;
  prize["tutorialChest"] = 0;
  for (const QString& event : analytics.filter(" Chests tutorialChest"))
    prize[event.section(' ', 2, 2)] += event.section(' ', 3, 3).toInt();
  EXPECT_GT(prize["gem"] + prize["untumbik"], beforeChest["gem"] + beforeChest["untumbik"]);
  EXPECT_EQ(Holdings(), prize);
  Wait("QuvestoTutorial/continue");
  Run(1);
  Shot("first-day-coin-tutorial");
  Tap("QuvestoTutorial/continue");
  Gone("QuvestoTutorial");
  Run(1);
  Shot("first-day-menu");

  // A normal game of the first tournament, won.
  table.Script({straight, straight, loneOne, loneOne, loneOne, loneOne, loneOne, loneOne, loneOne, loneOne});
  EnterTournament(*this, 1);
  WaitForScene(SceneName::Game);
  Wait("checkPointTip");
  Run(1);
  Shot("first-day-checkpoint-tip");
  Tap("checkPointTip/close");
  for (int round = 0; round < 10; ++round) {
    PlayRound();
    if (round == 0) Shot("first-day-game");
    Tap("bank");
    Run(1);
  }
  Wait("TournamentEndPage");
  Run(3);
  Shot("first-day-game-end");
  Tap("TournamentEndPage/backToMenu");
  WaitForScene(SceneName::Menu);

  // The prize of the first checkpoint, with a card in it, then the tournament's standing, the new level and
  // the welcome offer.
  Wait("ChestDialog/bronzeChest");
  OpenChest(*this);
  Tap("ChestDialog/continue");
  Tap("CardRewardDialog/continue");
  Wait("LeaderboardDialog/ownRow");
  Run(1);
  Shot("first-day-leaderboard");
  Tap("LeaderboardDialog/close");
  Expect("LevelUpDialog/level", "2");
  Tap("LevelUpDialog/collect");
  Wait("OfferDialog");
  Run(1);
  Shot("first-day-welcome-offer");
  Tap("OfferDialog/close");
  Gone("OfferDialog");

  // A match against the stand-in's rival, who has no luck.
  realtime.scripts = {{{loneOne, threeFours, loneOne, threeFours, loneOne}, std::vector<Faces>(20, tumbik)}};
  Tap("freePlay");
  Wait("RealtimeStartPage");
  Run(1);
  Shot("first-day-search");
  Wait("rivalCard");
  Run(1);
  Shot("first-day-rival");
  Gone("RealtimeStartPage");
  for (int turn = 0; turn < 5; ++turn) {
    // The rival plays between the player's turns, hence the long limit of 120 seconds before the
    // cup is free again.
    WaitUntil(
        "the player may roll", [this] { return CanRoll(); }, 120);
    PlayRound();
    if (turn == 1) Shot("first-day-match");
    Tap("bank");
  }
  Expect("verdict", "بردی", 120);
  EXPECT_EQ(Text("playerResult/finalScore"), QString::number(OwnSeat().Score()));
  EXPECT_EQ(Text("rivalResult/finalScore"), QString::number(RivalSeat().Score()));
  Run(2);
  Shot("first-day-match-end");
  Tap("backToMenu");
  WaitForScene(SceneName::Menu);
  Run(2);
  Shot("first-day-after-match");

  // A dice-grid board filled box by box, with its tips on the way.
  table.Script(std::vector<Faces>(20, straight));
  EnterTournament(*this, gridTournament);
  WaitForScene(SceneName::DiceGrid);
  Wait("TutorialInfoDialog");
  Run(2);
  Shot("first-day-grid-tip");
  Tap("TutorialInfoDialog/close");
  // The bomb's tip comes once, at the first choice of box 4. The exchange runs only when the box
  // is 4, so other boxes leave the flag set for it.
  bool bombArmed = true;
  for (int round = 0; !Shows("TournamentEndPage"); ++round) {
    ASSERT_LT(round, 12);
    // A bank may lead to another round or to the end page, so the wait accepts either and the next
    // line tells them apart.
    WaitUntil("the player may roll", [this] { return CanRoll() || Shows("TournamentEndPage"); });
    if (Shows("TournamentEndPage")) break;
    PlayRound();
    // The server's run is loaded anew each round, and the lowest box it still holds open takes the
    // throw.
    const auto run = grid.Load(player, gridTournament);
    int box = 0;
    while (!run.grid.IsOpen(box)) ++box;
    Tap(QString("box%1/choose").arg(box));
    if (box == 4 && std::exchange(bombArmed, false)) {
      Run(0.5);
      Shot("first-day-bomb-tip");
      Tap("BombTutorialDialog/close");
      Gone("BombTutorialDialog");
    }
    if (round == 1) Shot("first-day-grid");
    Tap("bank");
    Run(1);
  }
  Run(4);
  Shot("first-day-grid-end");
  Tap("TournamentEndPage/backToMenu");
  WaitForScene(SceneName::Menu);
  Run(2);
  Shot("first-day-after-grid");
  Tap("LeaderboardDialog/close");
  Expect("LevelUpDialog/level", "3");
  Tap("LevelUpDialog/collect");

  // The third game brings a group of offers, of which the small one is free.
  Wait("OfferGroupDialog/slot0");
  Run(1);
  Shot("first-day-offer-group");
  // This balance is the base for both gains that follow: 20 free gems here and 100 from the store
  // later, so 120 in all.
  const int beforeGift = Shared<User>().Item(ResourceType::gem);
  Tap("OfferGroupDialog/slot0/buy");
  WaitUntil("the free gems arrive",
            [&] { return Shared<User>().Item(ResourceType::gem) == beforeGift + 20; });
  Gone("OfferGroupDialog");

  // Gems from the test store.
  Tap("shopTab");
  Run(1);
  Shot("first-day-shop");
  Tap("gem_pack_1/buy");
  Run(0.5);
  Shot("first-day-test-store");
  Tap("testStore/pay");
  // One purchase may bring several reward dialogs in a row; they are collected until none follows
  // within two seconds.
  for (Wait("RewardDialog"); Shows("RewardDialog"); Run(2)) Tap("RewardDialog/collect");
  Run(1);
  EXPECT_EQ(Shared<User>().Item(ResourceType::gem), beforeGift + 20 + 100);
  // Once the purchase has been delivered, the store must no longer hold it, or it would still be
  // waiting at the next launch.
  EXPECT_TRUE(Shared<TestStore>().Held().empty());

  // A word to the leader of the first tournament.
  OpenTournament(*this, 1);
  // The name is kept for the rest of the journey: the chat must carry it now, and the conversation
  // list must show it after the restart.
  const QString contact = Screen::TextOf(Screen::Active("LeaderboardDialog/row/name").value(0));
  Tap("LeaderboardDialog/row#0/openProfile");
  Tap("ProfileDialogController/chat");
  Expect("contactName", contact);
  Tap("messageInput");
  Type(greeting);
  Tap("send");
  Expect("ownBubble", greeting);
  Expect("contactBubble", "سلام");
  Run(0.5);
  Shot("first-day-chat");
  // The dialogs lie on top of one another, so they are closed from the last opened to the first.
  for (const char* dialog : {"RealtimeChatDialog", "ProfileDialogController", "LeaderboardDialog"}) {
    Tap(QString(dialog) + "/close");
    Gone(dialog);
  }

  // The next day begins with a restart.
  Tap("homeTab");
  Run(2);
  // These values are read before the quit, as they are what the second launch has to bring back.
  const QMap<QString, int> holdings = Holdings();
  const QStringList bar = Bar();
  const auto logins = standIn.server.logins.size();
  const auto purchases = standIn.server.Received("Shop", "Verify").size();
  Quit();
  // Scene changes are recorded from before the launch, so a terms or tutorial scene that passes
  // quickly would still be in the list.
  std::vector<SceneName> scenes;
  Shared<SceneLoader>().SceneChanged.Subscribe(this, [&](SceneName scene, bool) { scenes.push_back(scene); });
  Launch();
  WaitForScene(SceneName::Menu);
  EXPECT_THAT(scenes, testing::ElementsAre(SceneName::Menu)) << "neither terms nor tutorial again";
  EXPECT_EQ(standIn.server.logins.size(), logins + 1);
  EXPECT_EQ(standIn.server.logins.back().zone, "GameZone");
  EXPECT_EQ(Shared<User>().id, player.id);
  EXPECT_EQ(Holdings(), holdings);
  for (const QString& shown : bar) Expect(shown.section(' ', 0, 0), shown.section(' ', 1));
  Run(2);
  Shot("first-day-next-day");
  // An unchanged count shows that the finished purchase was not sent for verification a second
  // time.
  EXPECT_EQ(standIn.server.Received("Shop", "Verify").size(), purchases);
  EXPECT_FALSE(Shows("OfferDialog") || Shows("OfferGroupDialog") || Shows("QuvestoTutorial"));

  // The gift of the second level waited for this login.
  Expect("PendingRewardsDialog/rewardTitle", "هدیه‌ی چایخانه");
  Tap("PendingRewardsDialog/claim");
  Tap("RewardDialog/collect");
  Gone("PendingRewardsDialog");

  Tap("socialTab");
  Expect("conversation/name", contact);
  Tap("conversation");
  Expect("ownBubble", greeting);
  Run(0.5);
  Shot("first-day-chat-kept");
}
