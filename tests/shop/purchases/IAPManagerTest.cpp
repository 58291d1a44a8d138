/*
 * Drives the purchase manager through a store that does nothing by itself, raising the store's
 * answers by hand and recording each success or failure as a line of text. A purchase stays
 * pending by its token until it is verified or taken, and the tests follow that token through
 * restarts, repeats and unknown items. The last test checks offers, which look up their items
 * among those given to the manager.
 */
#include "SmallCatalogue.h"
#include "app/content/RemoteAssetManager.h"
#include "shop/offers/OfferManager.h"
#include "shop/purchases/IAPManager.h"

using testing::ElementsAre;

namespace {

// The test raises the store's answers itself.
struct SilentStore : StoreHandler {
  void Initialize(const QStringList&) override {}
  void Purchase(int, const QString&) override {}
  QString Currency() const override { return toman; }
};

}  // namespace

class IAPManagerTest : public testing::Test, public Owner {
 protected:
  IAPManagerTest() {
    manager.ChangeStore(store);
    manager.IAPManagerInitilizer();
    // Called twice on purpose: a second call must not subscribe again, or every event expected
    // below would come twice.
    manager.IAPManagerInitilizer();
    manager.Initialize(items);
    manager.PurchaseSuccess.Subscribe(this, [this](const ShopItemDataPtr& item, const QString& token) {
      events << QString("bought %1 %2").arg(item->id).arg(token);
    });
    manager.PurchaseFailed.Subscribe(this, [this](const ShopItemDataPtr& item, const QString&) {
      events << "failed " + (item ? QString::number(item->id) : "none");
    });
  }

  // Items 2 and 3 share a sku, so a price or a purchase known only by its sku matches both.
  // Members are initialised before the constructor's body, which already uses them.
  const std::vector<ShopItemDataPtr> items =
      Sfs(R"({"items": [{"id": 1, "sku": "a", "price": 10}, {"id": 2, "sku": "b", "price": 20},
        {"id": 3, "sku": "b", "price": 30}]})")
          .GetSFSArray("items")
          .Map(&ShopItemData::New);
  std::shared_ptr<SilentStore> store = std::make_shared<SilentStore>();
  IAPManager& manager = Shared<IAPManager>();
  QStringList events;
};

TEST_F(IAPManagerTest, TakesTheStoresPricesAndCompletesWhatItStillHolds) {
  // The first list holds prices by sku, the second the purchases still held. Both items with sku
  // "b" take the price 25, while "a" is not listed and keeps its 10.
  store->StoreInitialized.Raise({{"b", 25}}, {{-1, "old", "b"}});
  EXPECT_EQ(items[0]->price, 10);
  EXPECT_EQ(items[1]->price, 25);
  EXPECT_EQ(items[2]->price, 25);

  // The held purchase came without an item id and was matched by sku to item 2, the first with
  // "b". Success for item 3 therefore completes nothing.
  manager.OnPendingVerifySuccess(3);
  manager.OnPendingVerifySuccess(2);
  EXPECT_THAT(events, ElementsAre("bought 2 old"));
  EXPECT_FALSE(manager.PendingPurchase());
}

TEST_F(IAPManagerTest, APurchaseStaysPendingUntilItsOwnTokenIsSent) {
  store->StoreInitialized.Raise({}, {{1, "old", "a"}});
  store->PurchaseSuccess.Raise({1, "new", "a"});
  store->PurchaseSuccess.Raise({2, "orphan", "b"});
  EXPECT_THAT(events, ElementsAre("bought 1 new", "bought 2 orphan"));

  // Tokens decide, not items: "old" and "new" are both for item 1, and taking "new" leaves "old"
  // at the front.
  manager.TakePending("new");
  EXPECT_EQ(manager.PendingPurchase().value().token, "old");
  manager.TakePending("old");
  EXPECT_EQ(manager.PendingPurchase().value().token, "orphan");
}

TEST_F(IAPManagerTest, APurchaseWhoseSellerHasGoneIsAnnouncedOnlyOnce) {
  store->PurchaseSuccess.Raise({1, "unsold", "a"});
  manager.OnPendingVerifySuccess(1);
  EXPECT_FALSE(manager.PendingPurchase());

  // After a reload the store holds it still, and the server has it already.
  manager.Initialize(items);
  // The same token is held again, but it was already announced, so the second success clears it
  // without another "bought".
  store->StoreInitialized.Raise({}, {{1, "unsold", "a"}});
  manager.OnPendingVerifySuccess(1);
  EXPECT_THAT(events, ElementsAre("bought 1 unsold"));
  EXPECT_FALSE(manager.PendingPurchase());
}

TEST_F(IAPManagerTest, EveryFlowEndsEvenForAnUnknownItemOrWithoutAStore) {
  // No item has id 99, so the failure names none, yet the token stays pending because it has been
  // paid for.
  store->PurchaseSuccess.Raise({99, "paid", "z"});
  EXPECT_EQ(manager.PendingPurchase().value().token, "paid");
  store->PurchaseFailed.Raise(-1, "refused");
  manager.OnVerifyFailed(0, "refused");

  manager.ChangeStore(nullptr);
  manager.Initialize(items);
  manager.Purchase(items[0]);
  EXPECT_THAT(events, ElementsAre("failed none", "failed none", "failed none", "failed 1"));
  EXPECT_EQ(manager.Currency(), "تومان");
}

TEST_F(IAPManagerTest, OffersFindTheirItemsAndOutlastAPayloadWithoutAny) {
  SmallCatalogue::Load();
  OfferManager::Initialize(Sfs(R"({"offer_items": [{"offer_id": 1, "shop_item_id": 2}],
    "offers": [{"id": 1, "asset_key": "one", "duration": {"$long": 5000}}, {"id": 2, "asset_key": "two"}],
    "offer_groups": [{"id": 1, "asset_id": "group"}]})"));
  // This payload has no items or groups and an empty list of offers; what the first one loaded
  // must remain.
  OfferManager::Initialize(Sfs(R"({"offers": []})"));

  EXPECT_THAT(RemoteAssetManager::Keys(), ElementsAre("group", "one", "two"));
  EXPECT_EQ(OfferManager::GetOfferById(1)->GetShopItem(), items[1]);
  EXPECT_EQ(OfferManager::GetOfferById(2)->GetShopItem(), nullptr);

  // Started 2000 ms ago with a duration of 5000 ms, so 3 seconds remain. Skipping 3010 ms goes
  // just past the end.
  const UserOffer held{1, 1, std::nullopt, FromUnixMillis(SmallCatalogue::now - 2000)};
  EXPECT_DOUBLE_EQ(held.RemainingTime(), 3);
  EXPECT_FALSE(held.Expired());
  Clock::Skip(Millis(3010));
  EXPECT_TRUE(held.Expired());
}
