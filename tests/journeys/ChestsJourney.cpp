/*
 * Checks the queue of dialogs that the menu opens for whatever waits for the player: chests,
 * cards, gifts, an unfinished purchase, a tournament, level rewards and the rating. A test sets
 * balances, gifts and levels on the server, starts at the menu and then works through the dialogs
 * in the order in which they must come. Delayed, altered or refused replies show that nothing is
 * paid twice or lost. ExpectAQuietMenu closes most tests, because a dialog left over would mean
 * that something was queued wrongly.
 */
#include "Journey.h"
#include "RewardSteps.h"
#include "app/dialogs/MessageDialog.h"
#include "app/player/User.h"
#include "home/MainMenuManager.h"
#include "platform/billing/TestStore.h"
#include "progression/collections/PendingCardProgress.h"
#include "tournament/model/TournamentManager.h"

using testing::Contains;
using testing::HasSubstr;

class ChestsJourney : public Journey {
 protected:
  static constexpr int bronzeChest = 1;
  static constexpr int goldenChest = 3;
  static constexpr int diceCollection = 1;
  static constexpr int cupCollection = 2;
  static constexpr int tournamentPrize = 3;

  standin::Item Goods(const QString& resource, int amount) const {
    return {standIn.catalogue.ResourceId(resource), amount};
  }

  // That kind of chest then holds exactly these.
  void FillChest(int chestId, const std::vector<standin::Item>& items) {
    // Chest ids 1 to 4 give lists 701 to 704. AddGift pays from list 706, so a chest with id 6
    // would overwrite the gifts' reward.
    const int listId = 700 + chestId;
    standIn.catalogue.SetList(listId, items);
    // A single entry with a count of one leaves the draw no choice, which is what makes the
    // contents exact.
    const SFSObject content = SFSObject().PutInt("reward_id", listId).PutInt("chance", 1);
    standIn.catalogue.EditRow(
        "chests_array", chestId,
        SFSObject().PutInt("reward_count", 1).PutSFSArray("chest_items", SFSArray::FromObjects({content})));
  }

  // Worth one "extraDice".
  void AddGift(int id, int typeId, const QString& info) {
    standIn.catalogue.AddRow("pending_gifts", SFSObject()
                                                  .PutInt("id", id)
                                                  .PutInt("type_id", typeId)
                                                  .PutInt("reward_id", 706)
                                                  .PutSFSObject("info", SFSObject::NewFromJsonData(info)));
  }

  // With 1 as the last collected level, the levels from 2 up to the given one wait: level 3 leaves
  // two dialogs, level 2 leaves one.
  void ReachLevelUncollected(int level) {
    player.SetLevel(level);
    player.SetSetting("Level", "collected", 1);
  }

  // A chest, a gift and a level wait, and the server answers each "limit exceed": after paying, or as a
  // plain refusal that pays nothing.
  void RefuseEachWithTheLimit(bool paid) {
    player.SetBalance("bronzeChest", 1);
    AddGift(1, 1, R"({"title": "پشتیبانی"})");
    ReachLevelUncollected(2);
    for (const std::pair<QString, QString>& asked : {std::pair<QString, QString>{"Chest", "OpenSingleByType"},
                                                     {"PendingRewards", "ConsumePendingReward"},
                                                     {"User", "CollectLevelReward"}}) {
      // The command is captured by value because the reply is altered long after this loop and its
      // list of pairs are gone.
      standIn.server.Alter(asked.first, asked.second, [paid, command = asked.second](SFSObject& reply) {
        // The unpaid form drops everything but the command, so no goods reach the app; the paid
        // form keeps the full reply and adds the error to it.
        if (!paid) reply = SFSObject().PutUtfString("Command", command);
        reply.PutUtfString("error", "limit exceed");
      });
    }
  }

  void ReloadMenu() {
    Shared<SceneLoader>().LoadMenuScene(nullptr, true);
    // Lets the load begin first, since the menu being left could otherwise satisfy the wait below.
    Run(0.1);
    WaitForScene(SceneName::Menu);
  }

  void ExpectAQuietMenu() {
    // Gives a dialog that is still queued the time to appear; a check made at once could pass too
    // early.
    Run(1);
    EXPECT_FALSE(DialogManager::Instance().IsShowing()) << Screen::List().toStdString();
  }

  size_t Sent(const QString& extension, const QString& command) const {
    return standIn.server.Received(extension, command).size();
  }

  static int RecordedCards(CollectionType type) {
    // Needs a record for this type, as value() throws when there is none.
    const PendingCardProgress progress = PendingCardProgress::Find(type).value();
    int count = 0;
    for (const auto& set : progress.newCards) count += set.count;
    return count;
  }
};

// Fixes the order of the queue: chests from tutorial to golden, then cards, gifts and levels.
// Bronze is held twice and so takes two turns.
TEST_F(ChestsJourney, TheMenuOpensAllThatWaitsInOrder) {
  for (const int chest : {1, 2, 3, 4}) FillChest(chest, {Goods("gem", 10), Goods("untumbik", 1)});
  // The balances are set in another order than the one expected, so the order shown must be the
  // menu's own.
  for (const char* chest : {"goldenChest", "silverChest", "tutorialChest"}) player.SetBalance(chest, 1);
  player.SetBalance("bronzeChest", 2);
  player.SetBalance("unknownCupCard", 2);
  player.SetBalance("gem", 0);
  player.SetBalance("extraDice", 0);
  AddGift(1, 2, R"({"title": "هدیه"})");
  AddGift(2, 2, R"({"title": "هدیه دوم"})");
  ReachLevelUncollected(3);
  StartAtMenu();

  for (const QString chest : {"tutorialChest", "bronzeChest", "bronzeChest", "silverChest", "goldenChest"}) {
    Wait("ChestDialog/openChest");
    EXPECT_TRUE(Shows("ChestDialog/" + chest)) << chest.toStdString();
    if (chest == "tutorialChest") Shot("chest-shut");
    OpenChest(*this);
    Run(1.2);
    EXPECT_TRUE(Shows("ChestDialog/prize#1"));
    Shot("chest-" + chest);
    Tap("ChestDialog/continue");
  }
  Tap("CardRewardDialog/continue");
  // The reward's close hands its turn to the next in the queue, which takes the list's place.
  Tap("PendingRewardsDialog/claim#0");
  Tap("RewardDialog/collect");
  for (const QString level : {"2", "3"}) {
    Expect("LevelUpDialog/level", level);
    Run(2.2);
    Shot("level-up");
    Tap("LevelUpDialog/collect");
  }

  ExpectAQuietMenu();
  // The five chests bring 50, bronze counting twice, and the rest of the queue brings 20.
  EXPECT_EQ(Shared<User>().Item(ResourceType::gem), 5 * 10 + 20);
  EXPECT_EQ(Shared<User>().Item(ResourceType::extraDice), 1);
  EXPECT_THAT(analytics.join('\n').toStdString(),
              testing::AllOf(HasSubstr("goldenChest"), HasSubstr("LevelUp:Level_3")));

  // The gift left on the replaced list waits for the next menu.
  ReloadMenu();
  Expect("PendingRewardsDialog/rewardTitle", "هدیه دوم");
  Run(1);
  Shot("pending-gift-kept");
  Tap("PendingRewardsDialog/claim");
  Tap("RewardDialog/collect");
  ExpectAQuietMenu();
  EXPECT_EQ(Shared<User>().Item(ResourceType::extraDice), 2);
  // Both gifts are used up, so one more menu must find nothing to open.
  ReloadMenu();
  ExpectAQuietMenu();
}

// The largest int as a balance would keep a menu without a limit busy for ever. The golden chest
// waits behind the bronze ones and must not show up in either batch.
TEST_F(ChestsJourney, AHoardOfChestsOpensAFewAtEachStartOfTheMenu) {
  FillChest(bronzeChest, {Goods("gem", 1)});
  player.SetBalance("bronzeChest", std::numeric_limits<int>::max());
  player.SetBalance("goldenChest", 1);
  StartAtMenu();
  int opened = 0;
  // Half a second after each chest the next one must be open; when none is, the batch is over and
  // the count is compared with the menu's limit.
  for (; DialogManager::Instance().GetOpenedDialog("ChestDialog"); Run(0.5), ++opened) {
    Wait("ChestDialog/bronzeChest");
    OpenChest(*this);
    Tap("ChestDialog/continue");
  }
  EXPECT_EQ(opened, MainMenuManager::chestsAtOnce);
  ExpectAQuietMenu();
  ReloadMenu();
  Wait("ChestDialog/bronzeChest");
}

// The server's record may lie far outside the table of levels. What is queued must still start no
// lower than level 1, end at the player's level and respect the limit for one menu.
TEST_F(ChestsJourney, AnyRecordOfCollectedLevelsQueuesOnlyTheTablesLevelsAFewAtATime) {
  constexpr int lastLevel = 30;
  const auto levels = [](int first, int last) {
    QStringList ids;
    for (int id = first; id <= last; ++id) ids << QString::number(id);
    return ids;
  };
  // Collected 3 at level 6 leaves 4, 5 and 6. The lowest value is there because 3 minus it does
  // not fit an int, and counting up from it would take two thousand million steps; the highest
  // because adding one to it overflows.
  const struct {
    qint64 collected;
    int level;
    QStringList shown;
  } cases[] = {
      {3, 6, levels(4, 6)},
      {0, lastLevel, levels(1, MainMenuManager::levelUpsAtOnce)},
      {std::numeric_limits<int>::min() + 1, 3, levels(1, 3)},
      {std::numeric_limits<int>::max(), 5, {}},
  };
  for (const auto& [collected, level, shown] : cases) {
    player.SetLevel(level);
    player.SetSetting("Level", "collected", collected);
    // A rating is already stored, so that no RateDialog joins the queue and disturbs the quiet
    // menu at the end.
    LocalData::Map().PutFloat("rate", 5);
    StartAtMenu();
    QStringList opened;
    for (Dialog* dialog; (dialog = DialogManager::Instance().GetOpenedDialog("LevelUpDialog")); Run(0.5)) {
      opened << Text("LevelUpDialog/level");
      // Closes without collecting, since just the levels shown matter here. The menu must not
      // offer the same level again within this visit.
      DialogManager::Instance().CloseDialog(dialog);
    }
    EXPECT_EQ(opened, shown) << "collected " << collected << " at level " << level;
    ExpectAQuietMenu();
    Quit();
  }
}

TEST_F(ChestsJourney, EveryKindOfWaitingDialogTakesItsTurn) {
  FillChest(bronzeChest, {Goods("gem", 10)});
  StartAtMenu();
  // A purchase that the store took and the server never heard of.
  DialogManager::Instance().ShowDialog("ShopDialog", DialogShowOption::OnTop);
  Tap("ShopDialog/gem_pack_1/buy");
  Wait("testStore");
  // The link has to be cut before the store answers, or the server would hear of the purchase and
  // nothing would be left unfinished.
  standIn.server.CutLink();
  Shared<TestStore>().Answer(true);
  Kill();
  player.SetBalance("bronzeChest", 1);
  player.SetBalance("unknownCupCard", 1);
  AddGift(1, 2, R"({"title": "هدیه"})");
  player.SetLevel(5);
  // Collected 4 at level 5 leaves exactly one level dialog, so each kind has one turn.
  player.SetSetting("Level", "collected", 4);
  Launch();
  WaitForScene(SceneName::Menu);
  // As a game's end page comes back to its tournament, after a first menu that only asked.
  LocalData::Map().RemoveElement("rateLastLevel");
  Shared<SceneLoader>().LoadMenuScene(TournamentManager::GetTournament(1), true);
  Run(0.1);
  WaitForScene(SceneName::Menu);

  // From here on the order of the steps is the order of the queue: chest, card, gift, purchase,
  // tournament, level, rating. A step out of turn would wait for a dialog that is not yet there.
  OpenChest(*this);
  Tap("ChestDialog/continue");
  Tap("CardRewardDialog/continue");
  Tap("PendingRewardsDialog/claim");
  Tap("RewardDialog/collect");
  Expect("MessageDialog/title", "خرید ناتمام");
  Answer("خیر");
  Wait("LeaderboardDialog");
  Tap("LeaderboardDialog/close");
  Expect("LevelUpDialog/level", "5");
  Tap("LevelUpDialog/collect");
  Tap("RateDialog/submit");
  ExpectAQuietMenu();
}

TEST_F(ChestsJourney, AChestsCardsAreTurnedOverNewAndDuplicateEvenThoseWithoutASlot) {
  FillChest(goldenChest, {Goods("gem", 40),
                          Goods("xp", 1),
                          Goods("resetRound", 1),
                          Goods("untumbik", 2),
                          {standIn.catalogue.ResourceId("unlimitedTicket"), 1, 900'000},
                          Goods("unknownDiceCard", 2),
                          Goods("unknownCupCard", 9)});
  // The two types take opposite chances, so that the dice cards show a duplicate and the cup cards
  // do not depend on luck.
  standIn.catalogue.EditRow("collections", diceCollection, SFSObject().PutInt("duplicate_chance", 100));
  standIn.catalogue.EditRow("collections", cupCollection, SFSObject().PutInt("duplicate_chance", 0));
  player.SetLevel(10);
  LocalData::Map().PutFloat("rate", 5);
  player.SetBalance("goldenChest", 1);
  // The menu queues a dialog for this one, but the chest's dialog gets to it first.
  player.SetBalance("unknownCupCard", 1);
  StartAtMenu();
  OpenChest(*this);
  Run(2);
  Shot("chest-full");
  Tap("ChestDialog/continue");

  Wait("CardRewardDialog/duplicate");
  Run(0.5);
  Shot("cards-duplicate");
  // Of the two dice cards one is new and the other a duplicate, and the new one alone goes into
  // the record.
  EXPECT_EQ(Screen::Active("CardRewardDialog/new").size(), 1);
  EXPECT_EQ(RecordedCards(CollectionType::dice), 1);
  // The record keeps the currency from before the flip, from which the collection page later plays
  // the gain.
  EXPECT_EQ(PendingCardProgress::Find(CollectionType::dice)->currencyBefore, 0);
  EXPECT_THAT(analytics, Contains(testing::Truly([](const QString& event) {
                return event.contains("Collection") && event.contains("goldenChest");
              })));

  Wait("CardRewardDialog/continue");
  Shot("cards-many");
  // Nine cards from the chest and the one already held make ten, more than the eight places on the
  // dialog.
  EXPECT_EQ(Screen::Active("CardRewardDialog/card").size(), 8);
  EXPECT_EQ(Text("CardRewardDialog/prize/amount"), "2");
  EXPECT_EQ(RecordedCards(CollectionType::cup), 8);
  Tap("CardRewardDialog/continue");
  ExpectAQuietMenu();
  // One request for each type: the cup card held beforehand was turned together with the chest's
  // nine, so its own queued dialog found nothing to do.
  EXPECT_EQ(Sent("Collection", "FlipCards"), 2);
}

TEST_F(ChestsJourney, AnImpatientPlayerLosesNothing) {
  FillChest(bronzeChest, {Goods("unknownDiceCard", 3)});
  player.SetBalance("bronzeChest", 1);
  standIn.server.Delay("Chest", "OpenSingleByType", 1);
  StartAtMenu();
  Wait("openChest");
  // Taps on without waiting for animations or for the delayed reply. The cap of 100 ends the loop
  // if the cards never come, and the check below then fails.
  for (int taps = 0; taps < 100 && !Shows("CardRewardDialog/continue"); ++taps) {
    TapAt({540, Stage::Current().Canvas().height() / 2 + 800});
    Run(0.05);
  }
  EXPECT_EQ(Screen::Active("CardRewardDialog/card").size(), 3);
  // Many taps fall while the reply is on its way, yet the chest is asked for once.
  EXPECT_EQ(Sent("Chest", "OpenSingleByType"), 1);
}

TEST_F(ChestsJourney, TheUnexpectedErrorTakesEveryTapOutsideItsBoxAndOnlyItsButtonRestarts) {
  // Each of these goes on at a tap anywhere on its dialog.
  const struct {
    const char* held;
    const char* dialog;
    std::function<void()> untouched;
  } cases[] = {
      {"tutorialChest", "ChestDialog/openChest",
       [this] {
         EXPECT_EQ(Sent("Chest", "OpenSingleByType"), 0);
         EXPECT_TRUE(Shows("ChestDialog/hint"));
       }},
      // Skipped cards are dealt without a sound.
      {"unknownCupCard", "CardRewardDialog", [this] { EXPECT_THAT(sounds, Contains("card_flip")); }},
  };
  for (const auto& [held, dialog, untouched] : cases) {
    SCOPED_TRACE(held);
    player.SetBalance(held, 1);
    StartAtMenu();
    Wait(dialog);
    // Sounds from before the error must not count, or the check for the card's sound could pass on
    // an old one.
    sounds.clear();
    // Turns an ordinary push into an error that the app has no special answer for. The intercept
    // is cleared right after, so the restart below gets normal replies.
    standIn.server.Alter("User", {}, [](SFSObject& push) { push.PutUtfString("error", "broken"); });
    standIn.server.Send(player, "User", SFSObject().PutUtfString("Command", "GetAccessToken"));
    standIn.server.ClearIntercepts();
    Expect("MessageDialog/message", "خطای غیر منتظره");
    // The box is found as the second parent of its text, so a change to that nesting in the dialog
    // moves the places tapped below.
    const QRectF box =
        Screen::ShownRect(Get<MessageDialog>("MessageDialog")->messageTxt->parentItem()->parentItem());
    // Above and below the box: over the chest's top and its hint.
    for (const QPointF place : {QPointF(540, box.top() - 40), QPointF(540, box.bottom() + 160)}) {
      TapAt(place);
      Run(0.1);
    }
    // Leaves time for a tap that slipped through to show its effect on the dialog beneath.
    Run(3);
    Shot(QString("unexpected-error-over-") + held);
    untouched();

    // A QPointer turns null when its object is destroyed, which is how the wait below sees that
    // the old scene is gone.
    const QPointer<Scene> oldRoot = Scenes::Find("Awake");
    Answer("شروع دوباره");
    WaitUntil("the old root scene is freed", [&] { return !oldRoot; });
    WaitForScene(SceneName::Menu);
    CollectMenuRewards(*this);
    ExpectAQuietMenu();
    // The restart brought the waiting item back and it could be collected, so the error cost the
    // player nothing.
    EXPECT_EQ(player.Balance(held), 0);
    Quit();
  }
}

TEST_F(ChestsJourney, RewardsAreClaimedOneAtATimeAndOnlyOnceAlsoWhenTheDialogGoesFirst) {
  AddGift(1, tournamentPrize, R"({"rank": 2, "tournament_name": "جام بازار"})");
  AddGift(2, tournamentPrize, R"({"rank": 12, "tournament_name": "جام شب"})");
  AddGift(3, 99, "{}");
  ReachLevelUncollected(2);
  // The delays keep both claims unanswered while their dialogs are closed.
  standIn.server.Delay("PendingRewards", "ConsumePendingReward", 2);
  standIn.server.Delay("User", "CollectLevelReward", 2);
  StartAtMenu();
  Expect("rewardTitle#0", "نفر دوم جام بازار");
  Expect("rewardTitle#1", "نفر 12 جام شب");
  // An unknown type without any info still gets a row, with a general title.
  Expect("rewardTitle#2", "یک هدیه برای تو");
  Shot("pending-rewards");
  Tap("claim#2");
  // The first claim is still pending, so this one must send nothing; the count of requests below
  // proves it.
  TapOver("claim#0");
  Tap("PendingRewardsDialog/close");
  Tap("LevelUpDialog/collect");
  Back();
  Gone("LevelUpDialog", 1);
  // Long enough for both delayed replies to arrive after their dialogs have gone.
  Run(5);
  EXPECT_EQ(Sent("PendingRewards", "ConsumePendingReward"), 1);

  ReloadMenu();
  Wait("PendingRewardsDialog");
  EXPECT_EQ(Screen::Active("pendingReward").size(), 2);
  for (int row = 0; row < 2; ++row) {
    // The row claimed leaves the list, so the next one is again at index 0.
    Tap("claim#0");
    Tap("RewardDialog/collect");
    Run(0.5);
  }
  ExpectAQuietMenu();
  EXPECT_THAT(analytics.join('\n').toStdString(), HasSubstr("Rank_12"));
}

TEST_F(ChestsJourney, ARefusalIsNoRewardAndNoTrap) {
  RefuseEachWithTheLimit(false);
  StartAtMenu();

  OpenChest(*this);
  Wait("ChestDialog/refusal");
  Tap("ChestDialog/continue");
  Tap("claim");
  Run(1);
  EXPECT_FALSE(Shows("RewardDialog"));
  // After a refusal the button must work again, or the player would be stuck with a gift that
  // can't be claimed.
  EXPECT_TRUE(Get<Button>("claim")->interactable);
  Tap("PendingRewardsDialog/close");
  Tap("LevelUpDialog/collect");
  Run(1);
  Shot("level-up-refused");
  EXPECT_TRUE(Get<Button>("LevelUpDialog/collect")->interactable);
  EXPECT_THAT(analytics.join('\n').toStdString(), testing::Not(HasSubstr("Level_2")));

  // The stand-in answered after it had paid; a real refusal pays nothing.
  ReachLevelUncollected(2);
  // The dialog is still open from the refused attempt, and the same button must now succeed with
  // an unaltered reply.
  standIn.server.ClearIntercepts();
  Tap("LevelUpDialog/collect");
  Gone("LevelUpDialog");
  EXPECT_THAT(analytics.join('\n').toStdString(), HasSubstr("LevelUp:Level_2"));
  EXPECT_EQ(player.Setting("Level", "collected"), 2);
  ExpectAQuietMenu();
}

// Here the error comes along with the goods. The app must show and count them as received and not
// ask again, which the single requests and the quiet second menu confirm.
TEST_F(ChestsJourney, ARefusalThatBroughtTheGoodsHasDoneItsWork) {
  FillChest(bronzeChest, {Goods("gem", 10), Goods("untumbik", 1)});
  player.SetBalance("gem", 0);
  RefuseEachWithTheLimit(true);
  StartAtMenu();

  OpenChest(*this);
  Run(1.2);
  EXPECT_TRUE(Shows("ChestDialog/prize#1"));
  Tap("ChestDialog/continue");
  Tap("claim");
  Tap("RewardDialog/collect");
  Tap("LevelUpDialog/collect");
  Gone("LevelUpDialog");
  ExpectAQuietMenu();
  EXPECT_EQ(Sent("PendingRewards", "ConsumePendingReward"), 1);
  EXPECT_EQ(Sent("User", "CollectLevelReward"), 1);
  ReloadMenu();
  ExpectAQuietMenu();
}

TEST_F(ChestsJourney, ATypeWithoutACollectionIsSkipped) {
  // With this name the dice type finds no collection, while the cup's stays as it was.
  standIn.catalogue.EditRow("collections", diceCollection, SFSObject().PutUtfString("name", "retired"));
  FillChest(bronzeChest, {Goods("gem", 5)});
  player.SetBalance("bronzeChest", 1);
  player.SetBalance("unknownCupCard", 1);
  StartAtMenu();
  CollectMenuRewards(*this);
  ExpectAQuietMenu();
  // The cup card was still turned, so the type without a collection did not hold up the other.
  EXPECT_EQ(player.Balance("unknownCupCard"), 0);
}
