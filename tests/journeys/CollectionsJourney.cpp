/*
 * Checks the collection page: the playback of cards and duplicates gained since the last visit,
 * the exchange of full bars, wild cards, and wearing a set. PendingCardProgress links a gain to
 * the page; it notes the state before the gain, and the page plays from there and drops the record
 * when done. So a test first makes the record, then changes balances, and then opens the tab. The
 * tests also cover late replies and catalogue rows that can't be used.
 */
#include "NormalGameFixture.h"
#include "app/content/RemoteAssetManager.h"
#include "app/player/User.h"
#include "platform/runtime/Space.h"
#include "progression/collections/CollectionHandler.h"
#include "progression/collections/CollectionPage.h"

namespace {

constexpr auto dice = CollectionType::dice;
constexpr auto cup = CollectionType::cup;

// The dice sets are 11 to 17 and the cup's 21 to 27: default, turquoise (4 cards), pomegranate (6 cards, from
// level 2), three more, and the special one. A currency bar holds 50.
class CollectionsJourney : public NormalGameFixture {
 protected:
  // Changes a balance as a reply would, while the app is running.
  void Receive(const QString& resource, int balance) {
    // Both sides are changed, the server's player and the running app's user, so that later
    // requests and the page agree on the balance.
    player.SetBalance(resource, balance);
    Shared<User>().ChangeResource(
        {.userId = player.id, .resourceId = standIn.catalogue.ResourceId(resource), .value = balance});
  }

  void ReceiveDuplicates(CollectionType type, int balance) {
    // Has to come before the balance changes, since it notes the old amount; the other way round
    // there would be no gain to play.
    PendingCardProgress::InitPreviousData(type, Shared<User>());
    Receive(type == dice ? "duplicateDiceCurrency" : "duplicateCupCurrency", balance);
  }

  void AwaitPlayback() {
    // Waits for the block to appear first; Gone alone would already be true before the playback
    // had begun.
    Wait("collectionBlock");
    Gone("collectionBlock");
  }

  void ExpectBoardToWear(const QString& skinKey) {
    Open(plain);
    // The texture may still be loading when the board opens, so the asset and the die are compared
    // until they match.
    WaitUntil("the dice wear " + skinKey, [&] {
      const auto skin = RemoteAssetManager::GetAsset<CollectionAsset>(skinKey);
      return skin && *table.Board().Item(0)->texture == skin->meshTexture;
    });
  }

  size_t CashIns() const { return standIn.server.Received("Collection", "ConsumeCurrency").size(); }
  int Reported(const QString& event) const { return static_cast<int>(analytics.filter(event).size()); }
};

TEST_F(CollectionsJourney, FlippedCardsAndAFullBarCompleteASetThatIsThenWorn) {
  // No duplicates, so the three cards all count towards a set.
  standIn.catalogue.EditRow("collections", 1, SFSObject().PutInt("duplicate_chance", 0));
  player.SetBalance("duplicateDiceCurrency", 40);
  StartAtMenu();
  // Set after the start, or the menu would queue a dialog for these cards and turn them itself.
  player.SetBalance("unknownDiceCard", 3);
  Owner listening;
  auto& handler = Shared<CollectionHandler>();
  // Puts the turned cards into the record, from which the page plays the rise from 1 to 3 of 4.
  handler.OnCardsFliped.Subscribe(&listening, [](int, const std::vector<CollectionInfo>& cards) {
    for (const CollectionInfo& card : cards) PendingCardProgress::AddNewCard(dice, card.collectionSetId);
  });
  PendingCardProgress::InitPreviousData(dice, Shared<User>());
  handler.FlipUnknownCards(1);
  WaitUntil("the cards are turned", [] { return Shared<User>().Item(102) == 3; });
  // Two bars of 50 fit into 130 and leave 30. They give two wild cards, yet are cashed in with one
  // request.
  ReceiveDuplicates(dice, 130);

  Tap("collectionsTab");
  // The total stands first in the text: this reads as 1 of 4.
  Expect("cover12/progress", "4/1");
  Expect("cover12/progress", "4/3");
  EXPECT_EQ(Text("wildCards/amount"), "1") << "the counter rises bar by bar";
  Shot("collections-playback");
  AwaitPlayback();
  EXPECT_EQ(Text("currency"), "50/30");
  EXPECT_EQ(Text("wildCards/amount"), "2");
  EXPECT_EQ(Text("completeSets"), "6/1");
  EXPECT_EQ(Text("cover13/minLevel"), "سطح 2");
  EXPECT_EQ(CashIns(), 1);
  EXPECT_FALSE(PendingCardProgress::Find(dice));

  Tap("wildCards");
  // The default set is complete and pomegranate needs level 2, so neither can take a wild card and
  // both are hidden.
  EXPECT_TRUE(Screen::Active("cover11").isEmpty() && Screen::Active("cover13").isEmpty());
  Run(0.2);
  Shot("collections-wild-card-mode");
  standIn.server.Delay("Collection", "ConsumeWildCard", 1);
  Tap("cover12/addWildCards");
  Expect("spend", ">1<");
  Run(0.5);
  Shot("collections-wild-card-dialog");
  Tap("convert");
  // A second tap and Back come while the reply is delayed; one wild card of the two must be left
  // afterwards.
  TapOver("convert");
  Back();
  Gone("WildCardConvertDialog");
  Wait("cover12/equip");
  Run(0.2);
  Shot("collections-set-completed");
  Tap("leaveWildCards");
  EXPECT_EQ(Text("completeSets"), "6/2");
  EXPECT_EQ(Text("wildCards/amount"), "1");
  EXPECT_EQ(Reported("Collection:SetCompletion:dice:12"), 1);

  // The page is gone by the time that the server agrees.
  standIn.server.Delay("User", "EquipCollection", 2);
  Tap("cover12/equip");
  Tap("homeTab");
  Run(3);
  EXPECT_EQ(Reported("Collection:Buttons:SetEquiped:dice:12"), 1);
  ExpectBoardToWear("dice_cover_turquoise");

  // A fresh start shows that the choice was kept beyond the running app.
  Restart();
  WaitForScene(SceneName::Menu);
  Tap("collectionsTab");
  Wait("cover12/selectedFrame");
  EXPECT_FALSE(Shows("cover11/selectedFrame") || Shows("collectionBlock"));
  ExpectBoardToWear("dice_cover_turquoise");
}

TEST_F(CollectionsJourney, OnceEverySetIsCompleteABarPaysTheRewardThatItsOwnReplyNames) {
  StartAtMenu();
  // Twelve cards are more than the larger sets need, and one is enough for the special set, so the
  // cup has nothing left to complete.
  for (const QString set : {"turquoise", "pomegranate", "lapis", "khatam", "gold", "night"})
    Receive("cup_card_" + set, set == "night" ? 1 : 12);
  const int gems = player.Balance("gem");
  standIn.server.Delay("Collection", "ConsumeCurrency", 6);
  // Two full bars and 10 over. At 40 gems a bar the reply names 80, and the single bar further
  // down gives 40.
  ReceiveDuplicates(cup, 110);

  Tap("collectionsTab");
  Run(4);
  EXPECT_EQ(Text("cupPanel/completeSets"), "7/7");
  // The reply is still on its way, so the page must already know by itself that the bar leads to a
  // reward and not to a wild card.
  EXPECT_TRUE(Shows("collectionBlock") && Shows("barReward") && !Shows("barWildCard"));
  Shot("collections-complete");
  Expect("RewardDialog/amount", "80");
  Tap("RewardDialog/collect");
  Gone("RewardDialog");
  EXPECT_EQ(player.Balance("gem"), gems + 80);
  Tap("wildCards");
  Wait("allSetsComplete");
  Gone("flyingResource");
  Shot("collections-nothing-to-add");

  Tap("homeTab");
  standIn.server.ClearIntercepts();
  // Without a reward in the reply there must be no dialog, but the bar is still paid: 55 leaves 5.
  standIn.server.Alter("Collection", "ConsumeCurrency",
                       [](SFSObject& reply) { reply.RemoveElement("reward"); });
  ReceiveDuplicates(cup, 55);
  Tap("collectionsTab");
  AwaitPlayback();
  Run(1);
  EXPECT_FALSE(Shows("RewardDialog"));
  EXPECT_EQ(Text("currency"), "50/5");

  // A reply that is long in coming holds the page only for a while; the record stays until it comes.
  Tap("homeTab");
  standIn.server.ClearIntercepts();
  // Longer than the page stays blocked, so the block goes while the request is still open.
  standIn.server.Delay("Collection", "ConsumeCurrency", 14);
  ReceiveDuplicates(cup, 60);
  Tap("collectionsTab");
  Wait("collectionBlock");
  Gone("collectionBlock");
  // The record must outlive the block, or the reward in the late reply would have nothing to
  // finish.
  EXPECT_TRUE(PendingCardProgress::Find(cup));
  EXPECT_FALSE(Shows("RewardDialog"));
  Expect("RewardDialog/amount", "40");
  EXPECT_FALSE(PendingCardProgress::Find(cup));
}

TEST_F(CollectionsJourney, APlaybackShowsItsSetWholeAndCutsNoRowAtTheTop) {
  StartAtMenu();
  PendingCardProgress::InitPreviousData(dice, Shared<User>());
  Receive("dice_card_pomegranate", 2);
  PendingCardProgress::AddNewCard(dice, 13);
  Tap("collectionsTab");
  WaitUntil("the record is played", [] { return !PendingCardProgress::Find(dice); });
  Run(1);
  Shot("collections-playback-second-row");

  QQuickItem* played = Wait("cover13");
  // Equal rectangles mean that no edge of the played set is clipped, though it may stand below the
  // first row.
  EXPECT_EQ(Screen::ShownRect(played), Space::Bounds(played));
  for (int set = 11; set <= 16; ++set) {
    QQuickItem* cover = Wait(QString("cover%1").arg(set));
    const QRectF shown = Screen::ShownRect(cover);
    // A cover may be scrolled out altogether or be cut at the bottom, but a visible one must show
    // its top edge.
    EXPECT_TRUE(shown.isEmpty() || shown.top() == Space::Bounds(cover).top())
        << Screen::Describe(cover).toStdString() << " is cut under the header";
  }
}

TEST_F(CollectionsJourney, AProfileCardOpensItsTabAndEachRecordPlaysOnce) {
  StartAtMenu();
  standIn.server.Delay("Collection", "ConsumeCurrency", 1);
  // 60 fills one bar and 20 fills none, so one request is expected though both types have a
  // record.
  ReceiveDuplicates(dice, 60);
  ReceiveDuplicates(cup, 20);
  Tap("ownProfile");
  Tap("diceSkin");
  AwaitPlayback();
  EXPECT_EQ(CashIns(), 1);
  // The cup's record is still unplayed, which its badge tells; it goes after the cup's own
  // playback.
  EXPECT_TRUE(Shows("dicePanel") && Shows("cupTab/badge"));

  Tap("ownProfile");
  Tap("cupSkin");
  AwaitPlayback();
  EXPECT_EQ(Text("cupPanel/currency"), "50/20");
  EXPECT_FALSE(Shows("cupTab/badge"));

  Tap("wildCards");
  Tap("cover22/addWildCards");
  Expect("MessageDialog/message", "کارت ویژه ندارید.");
  Answer("باشه");
}

TEST_F(CollectionsJourney, TheFirstVisitLeadsToTheTutorial) {
  StartAtMenu();
  // Without this key the page takes the visit for the first one.
  LocalData::Map().RemoveElement(CollectionPage::tutorialKey);
  Tap("collectionsTab");
  Wait("collectionPrompt");
  EXPECT_TRUE(Shows("cover16"));
  Shot("collections-prompt");
  Tap("collectionInfo");
  Run(2);
  Shot("collections-tutorial");
  Tap("collectionTutorial/close");

  Tap("homeTab");
  Tap("collectionsTab");
  // Gives the prompt ample time to appear, so that its absence means something.
  Run(4);
  EXPECT_FALSE(Shows("collectionPrompt"));
}

TEST_F(CollectionsJourney, AMissingOrUnreadableCollectionLeavesItsTabEmpty) {
  auto& catalogue = standIn.catalogue;
  const struct {
    const char* name;
    std::function<void()> spoil;
  } cases[] = {
      {"unknown name",
       [&] { catalogue.EditRow("collections", 2, SFSObject().PutUtfString("name", "table")); }},
      {"wild card's id taken again by a named item",
       [&] {
         catalogue.AddRow("resource_array", SFSObject().PutInt("id", 16).PutUtfString("name", "oldCard"));
       }},
      {"unknown currency",
       [&] { catalogue.EditRow("collections", 2, SFSObject().PutInt("currency_resource_id", 999)); }},
  };
  // Kept unspoilt and put back before each case, so that one case's damage doesn't reach the next.
  const auto resources = catalogue.Rows("resource_array");
  const auto collections = catalogue.Rows("collections");
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // The app must be down while the rows change, as the next start is what reads them.
    Quit();
    catalogue.SetRows("resource_array", resources);
    catalogue.SetRows("collections", collections);
    each.spoil();
    StartAtMenu();
    Tap("collectionsTab");
    Tap("cupTab");
    EXPECT_FALSE(Shows("currency") || Shows("cover21"));
    // The damage is to the cup's collection alone, so the dice tab must still work.
    Tap("diceTab");
    Wait("cover11/selectedFrame");
  }
}

}  // namespace
