#include "ShopFixture.h"
#include "standin/extensions/shop/OfferExtension.h"

class OffersJourney : public ShopFixture {
 protected:
  standin::OfferExtension& offers = standIn.Get<standin::OfferExtension>();
};

TEST_F(OffersJourney, AnOfferShowsItselfOnceAndStaysBehindItsButtonAndBanner) {
  offers.Give(player, "offer_id", 1);
  StartAtMenu();
  Expect("OfferDialog/oldPrice", "000,58");
  Run(1);
  Shot("offer-dialog");
  Tap("OfferDialog/close");

  Restart();
  WaitForScene(SceneName::Menu);
  Run(2);
  EXPECT_FALSE(Shows("OfferDialog"));
  Tap("shopTab");
  Wait("offerBanner");
  Run(1);
  Shot("offer-banner");
  Tap("homeTab");
  Tap("offerButton");
  Tap("OfferDialog/buy");
  Pay();
  CollectRewards();
  ExpectGems(250);
  EXPECT_EQ(Verifications("Offer"), 1U);
  EXPECT_EQ(Verifications("Shop"), 0U);
}

TEST_F(OffersJourney, AGroupsFreeItemNeedsNoStore) {
  offers.Give(player, "offer_group_id", 1);
  StartAtMenu();
  Wait("slot0");
  Run(1);
  Shot("offer-group");
  Tap("slot0/buy");
  WaitUntil("the gift arrives", [&] { return player.Balance("gem") > 0; });
  ExpectGems(20);
  EXPECT_TRUE(Shared<TestStore>().Held().empty());
}

TEST_F(OffersJourney, AnOfferThatExpiresInTheStoreIsStillDelivered) {
  standIn.catalogue.EditRow("offers", 1, SFSObject().PutLong("duration", 20000));
  offers.Give(player, "offer_id", 1);
  StartAtMenu();
  Tap("OfferDialog/buy");
  Run(25);
  Pay();
  CollectRewards();
  ExpectGems(250);
  EXPECT_EQ(Verifications("Offer"), 1U);
}
