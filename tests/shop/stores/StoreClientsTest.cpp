/*
 * Runs the two store clients against fake billing services and records what they report as one
 * line of text: prices, held purchases and failures. The fakes answer at once, so the order of
 * that text is the order of the calls.
 */
#include "Watch.h"
#include "shop/stores/MyketStoreHandler.h"
#include "shop/stores/PoolakeyStoreHandler.h"

namespace {

struct FakePayment : PoolakeyPayment {
  Async<Connection> Connect() override { co_return Connection{connects}; }
  Async<Details> GetSkuDetails(QString) override {
    // Amounts in rials become tomans, a tenth: 150,000 gives 15000. The "ascii" price is left out
    // of the result.
    co_return Details{true, {}, {{"persian", "۱۵۰,۰۰۰ ریال"}, {"ascii", "150,000 IRR"}}};
  }
  // The third field carries the item id. One that is not a number becomes -1, and the purchase
  // itself is still reported.
  Async<Purchases> GetPurchases() override {
    co_return Purchases{true, {}, {{"persian", "first", "7"}, {"ascii", "second", "no number"}}};
  }
  Async<Bought> Purchase(QString, QString) override {
    throw Failure("the store has crashed");
    // Makes this function a coroutine, so the failure surfaces when the result is awaited rather
    // than at the call.
    co_return Bought{};
  }

  bool connects = true;
};

struct FakeBilling : MyketBilling {
  void Init(const QString&) override { BillingSupported.Raise(); }
  void QueryInventory(const QStringList&) override {
    // This price is already in tomans and stays 15000. The one without a currency and the one in
    // Latin letters are skipped.
    QueryInventorySucceeded.Raise({{"short", "first"}},
                                  {{"persian", "۱۵,۰۰۰ تومان"}, {"short", "۱۵"}, {"ascii", "15,000 toman"}});
  }
  void QuerySkuDetails(const QStringList&) override {}
  void PurchaseProduct(const QString&) override {}
};

class StoreClients : public testing::Test, public Owner {
 protected:
  void Listen(StoreHandler& store) {
    store.StoreInitialized.Subscribe(this, [this](const auto& skus, const auto& held) {
      for (const auto& [sku, price, title, description] : skus) heard << QString("%1=%2").arg(sku).arg(price);
      for (const auto& purchase : held) heard << QString("%1:%2").arg(purchase.token).arg(purchase.itemId);
    });
    store.StoreInitializeFailed.Subscribe(this, [this] { heard << "no store"; });
    store.PurchaseFailed.Subscribe(this,
                                   [this](int id, const QString&) { heard << QString("failed %1").arg(id); });
  }

  QStringList heard;
};

TEST_F(StoreClients, CafeBazaarSkipsUnreadablePricesAndPayloadsAndEndsEveryPurchase) {
  const auto payment = std::make_shared<FakePayment>();
  // Hands out the same payment each time, so changing connects below affects the next Initialize.
  PoolakeyStoreHandler store("key", [&](const QString&) { return payment; });
  Listen(store);
  // Asked before any connection exists, and still has to end in a failure.
  store.Purchase(1, "persian");
  store.Initialize({"persian", "ascii"});
  store.Purchase(2, "persian");
  payment->connects = false;
  store.Initialize({"persian"});
  EXPECT_EQ(heard.join(", "), "failed 1, persian=15000, first:7, second:-1, failed 2, no store");
}

TEST_F(StoreClients, MyketSkipsUnreadablePricesAndLendsNoIdToItsInventory) {
  MyketStoreHandler store("key", std::make_shared<FakeBilling>());
  Listen(store);
  // Left unanswered, so 3 is still the latest id asked for when the inventory arrives. The held
  // purchase must show -1, not 3.
  store.Purchase(3, "persian");
  store.Initialize({"persian", "short", "ascii"});
  EXPECT_EQ(heard.join(", "), "persian=15000, first:-1");
}

}  // namespace
