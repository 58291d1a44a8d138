#include "ShopFixture.h"
#include "shop/offers/OfferHandler.h"
#include "standin/extensions/shop/OfferExtension.h"
#include "standin/extensions/shop/ShopExtension.h"

class OffersJourney : public ShopFixture {
 protected:
  standin::OfferExtension& offers = standIn.Get<standin::OfferExtension>();
};

TEST_F(OffersJourney, AnOfferShowsItselfOnceAndStaysBehindItsButtonAndBanner) {
  offers.Give(player, "offer_id", 1);
  player.SetLevel(3);  // the piggy's level, so that it stands beside the offer
  StartAtMenu();
  Expect("OfferDialog/oldPrice", "000,58");
  Run(1);
  Shot("offer-dialog");
  Tap("OfferDialog/close");

  // The offer is still valid at the second start, but its dialog has been seen. The two seconds
  // leave it time to open by mistake before the check.
  Restart();
  WaitForScene(SceneName::Menu);
  Run(2);
  EXPECT_FALSE(Shows("OfferDialog"));
  Tap("shopTab");
  Wait("offerBanner");
  Run(1);
  Shot("offer-banner");
  Tap("homeTab");
  Run(1);
  // The offer and the piggy stand on either side of the arch's peak, their timers well apart.
  const QRectF offer = Screen::ShownRect(Wait("offerButton/timer"));
  const QRectF piggy = Screen::ShownRect(Wait("piggy/timer"));
  // Both gaps are taken from the canvas's middle line. On a canvas 1000 wide the offer's timer
  // must end before 450 and the piggy's begin after 550.
  const double middle = Stage::Current().Canvas().width() / 2;
  constexpr double room = 50;
  EXPECT_GT(middle - offer.right(), room) << "the offer's timer";
  EXPECT_GT(piggy.left() - middle, room) << "the piggy's timer";
  Shot("home-offer-and-piggy");
  Tap("offerButton");
  Tap("OfferDialog/buy");
  Pay();
  CollectRewards();
  ExpectGems(250);
  // The purchase is verified by the Offer extension alone; a count under Shop would mean that it
  // went down the ordinary shop's path.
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
  // No Pay() comes before this, so the gems can only arrive if the item is given without the
  // store.
  WaitUntil("the gift arrives", [&] { return player.Balance("gem") > 0; });
  ExpectGems(20);
  EXPECT_TRUE(Shared<TestStore>().Held().empty());
}

TEST_F(OffersJourney, ClosingAGroupAsksFirstAndOnlyLeavingGivesItUp) {
  offers.Give(player, "offer_group_id", 1);
  StartAtMenu();
  Wait("slot0");
  Tap("OfferGroupDialog/close");
  Wait("OfferGroupClosePanel/exit");
  Run(1);
  Shot("offer-group-close");
  // Back closes only the question and leaves the group open, which is why its close button can be
  // tapped again.
  Tap("OfferGroupClosePanel/back");
  Gone("OfferGroupClosePanel");
  Tap("OfferGroupDialog/close");
  Tap("OfferGroupClosePanel/exit");
  Gone("OfferGroupDialog");
  EXPECT_FALSE(Shows("OfferGroupClosePanel"));
  WaitUntil("the group is given up",
            [&] { return !standIn.server.Received("Offer", "RemoveOfferGroup").empty(); });
  // The wait ends at the first request; the count then shows that going back had not sent one of
  // its own.
  EXPECT_EQ(standIn.server.Received("Offer", "RemoveOfferGroup").size(), 1U);
}

TEST_F(OffersJourney, AnOfferThatExpiresInTheStoreIsStillDelivered) {
  standIn.catalogue.EditRow("offers", 1, SFSObject().PutLong("duration", 20000));
  offers.Give(player, "offer_id", 1);
  StartAtMenu();
  Tap("OfferDialog/buy");
  // The offer lasts 20000 ms, so 25 seconds in the open store outlast it before the payment is
  // made.
  Run(25);
  Pay();
  CollectRewards();
  ExpectGems(250);
  EXPECT_EQ(Verifications("Offer"), 1U);
}

TEST_F(OffersJourney, WhatCannotBeShownIsSkippedAndASecondReplyDoublesNothing) {
  standIn.catalogue.EditRow("offer_groups", 1, SFSObject().PutUtfString("asset_id", "no_such_art"));
  standIn.catalogue.EditRow("offer_items", 2, SFSObject().PutInt("shop_item_id", 999));
  standIn.catalogue.EditRow("shop_item_array", 11, SFSObject().PutInt("discount", 100));
  offers.Give(player, "offer_group_id", 1);
  offers.Give(player, "offer_id", 2);
  offers.Give(player, "offer_id", 1);
  StartAtMenu();
  Expect("OfferDialog/discount", "100");
  EXPECT_FALSE(Shows("OfferDialog/oldPrice"));
  Tap("OfferDialog/close");
  Tap("shopTab");
  // A second reply while the shop is open must not add another banner to the one that is there.
  Shared<OfferHandler>().GetUserOffers();
  Run(1);
  EXPECT_EQ(Screen::Active("offerBanner").size(), 1);
}

TEST_F(OffersJourney, ARefusedOfferSaysSo) {
  // The purchase itself succeeds in the store; the refusal comes when its token is verified, so no
  // gems may arrive.
  standIn.Get<standin::ShopExtension>().refusesTokens = true;
  offers.Give(player, "offer_id", 1);
  StartAtMenu();
  Tap("OfferDialog/buy");
  Pay();
  Expect("MessageDialog/message", "خرید شما نا معتبر است.");
  ExpectGems(0);
}
