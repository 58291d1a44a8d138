/*
 * Buys gems and collects the free gift in the shop, then checks the balance, the messages and the
 * number of verification requests. The parameterised tests run once for each of two stores, chosen
 * in OpenShopPage before the app starts; the last test moves the shop items to the shared
 * catalogue and uses the plain fixture. A purchase runs through a fixed chain: tap buy, Pay in the
 * test store, then CollectRewards.
 */
#include "ShopFixture.h"
#include "app/dialogs/DialogManager.h"
#include "standin/extensions/shop/OfferExtension.h"
#include "standin/extensions/shop/ShopExtension.h"

class ShopJourney : public ShopFixture, public testing::WithParamInterface<Stores> {
 protected:
  void OpenShopPage() {
    // Set before StartAtMenu, so that the start already runs with the chosen store.
    BuildSetting::Instance().selectedStoreList = GetParam();
    StartAtMenu();
    Tap("shopTab");
    Run(1);
  }
};

TEST_P(ShopJourney, BuysFromThePageAndTheDialogAtTheStoresPrice) {
  Shared<TestStore>().prices["gem_pack_1"] = 16500;
  OpenShopPage();
  // The label holds its groups of three digits in reverse order, so 16500 reads as "500,16".
  Expect("gem_pack_1/price", "500,16");
  Shot("shop-page");
  Tap("gem_pack_1/buy");
  Run(1);
  Shot("shop-test-store");
  Pay();
  CollectRewards();
  ExpectGems(100);

  DialogManager::Instance().ShowDialog("ShopDialog", DialogShowOption::OnTop);
  Run(1);
  Shot("shop-dialog");
  Tap("ShopDialog/gem_pack_2/buy");
  Pay();
  CollectRewards();
  // The balance adds up: 100 from the first pack and 280 from the second.
  ExpectGems(380);
  EXPECT_EQ(Verifications("Shop"), 2U);
}

TEST_P(ShopJourney, GemsVerifiedAfterTheirRewardWasCollectedFlyInAtOnce) {
  // Holds the verification back for two seconds, so that the reward is collected while the gems
  // are still unconfirmed. The counter must read 0 at that moment and reach 100 afterwards.
  standIn.server.Delay("Shop", "Verify", 2);
  OpenShopPage();
  Tap("gem_pack_1/buy");
  Pay();
  CollectRewards();
  EXPECT_EQ(Text("gems/count"), "0");
  ExpectGems(100);
  Expect("gems/count", "100", 3);
}

TEST_P(ShopJourney, ACancelledOrRefusedPurchaseSaysSoAndGivesNothing) {
  OpenShopPage();
  Tap("gem_pack_1/buy");
  Tap("testStore/cancel");
  Expect("MessageDialog/message", "خرید ناموفق بود.");
  Answer("باشه");
  // A cancelled purchase never gets as far as a verification; the refused one below does, which
  // makes the count 1.
  EXPECT_EQ(Verifications("Shop"), 0U);

  standIn.Get<standin::ShopExtension>().refusesTokens = true;
  Tap("gem_pack_1/buy");
  Pay();
  Expect("MessageDialog/message", "خرید شما نا معتبر است.");
  ExpectGems(0);
  EXPECT_EQ(Verifications("Shop"), 1U);
}

TEST_P(ShopJourney, TheFreeGiftComesBackAfterItsInterval) {
  // This 15 is the interval and is separate from the 15 gems that each gift brings, which add up
  // to 30 after the second.
  standIn.catalogue.SetSetting("Shop", "freeItemInterval", "15");
  OpenShopPage();
  Tap("freeGift/collect");
  CollectRewards();
  ExpectGems(15);
  // With zero patience, as the waiting state must already show when the first reward has been
  // collected.
  Wait("freeGift/waiting", 0);
  Gone("freeGift/waiting");
  Run(2);
  Tap("freeGift/collect");
  CollectRewards();
  ExpectGems(30);
}

TEST_P(ShopJourney, AGiftReplyWithoutItsSettingShowsNoRewardAndFreesTheButton) {
  standIn.server.Alter("Shop", "CollectFreeItem",
                       [](SFSObject& reply) { reply.RemoveElement("freeItemSetting"); });
  OpenShopPage();
  Tap("freeGift/collect");
  Run(1);
  EXPECT_FALSE(Shows("RewardDialog"));
  // The tap must not leave the button locked when the reply is unusable.
  EXPECT_TRUE(Get<Button>("freeGift/collect")->interactable);
}

TEST_P(ShopJourney, AGiftThatCannotBeGivenIsNotOfferedAndTheShopStillSells) {
  constexpr int emptyList = 790;
  standIn.catalogue.SetList(emptyList, {});
  int gems = 0;
  // Two ways for a gift to have no content: a list id that this test does not define, and one that
  // it defines as empty.
  for (const QString& list : {QString("9999"), QString::number(emptyList)}) {
    SCOPED_TRACE(list.toStdString());
    Quit();
    standIn.catalogue.SetSetting("Shop", "freeItemEarnId", list);
    OpenShopPage();
    EXPECT_FALSE(Shows("freeGift") || Shows("shopTab/badge"));
    Tap("gem_pack_1/buy");
    Pay();
    CollectRewards();
    // The account outlives the Quit between the rounds, so the expected balance grows from 100 to
    // 200.
    ExpectGems(gems += 100);
  }
}

INSTANTIATE_TEST_SUITE_P(EachStore, ShopJourney, testing::Values(Stores::CafeBazaar, Stores::Myket),
                         [](const auto& row) { return NameOf(row.param).toStdString(); });

using ShopJourneyWithSharedItems = ShopFixture;

// A server may send the items with the catalogues that every player shares.
TEST_F(ShopJourneyWithSharedItems, SellOnThePageInOffersAndThroughThePiggy) {
  standin::Catalogue& catalogue = standIn.catalogue;
  // Copied to the shared data first and removed from the player's data second; the other way round
  // there would be nothing left to copy.
  catalogue.commonData.PutSFSArray("shop_item_array", catalogue.userData.GetSFSArray("shop_item_array"));
  catalogue.userData.RemoveElement("shop_item_array");
  standIn.Get<standin::OfferExtension>().Give(player, "offer_id", 1);
  player.SetLevel(3);
  StartAtMenu();

  Expect("OfferDialog/oldPrice", "000,58");
  // The offer opens over the menu, so it has to be closed before the shop tab can be tapped.
  Tap("OfferDialog/close");
  Wait("piggy");
  Tap("shopTab");
  Tap("gem_pack_1/buy");
  Pay();
  CollectRewards();
  ExpectGems(100);
}
