/*
 * Answers both billing interfaces from one shared store, so a purchase made through either is held
 * for both. The Poolakey form returns its results from coroutines, while the Myket form raises
 * events.
 */
#include "platform/billing/TestBilling.h"

#include "platform/billing/TestStore.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Wait.h"

namespace {

TestStore& Store() { return Shared<TestStore>(); }

// The braces fill the id, price, title and description by position, so both detail types must keep
// that order; the SKU doubles as the title. Unknown SKUs are left out, so the result can be
// shorter than the list and must not be matched to it by index.
template <class Details>
std::vector<Details> Describe(const QStringList& skus, qint64 unitsPerToman, const QString& currency) {
  std::vector<Details> details;
  for (const QString& sku : skus) {
    if (const auto price = Store().Price(sku))
      details.push_back({sku, TestStore::PriceText(*price * unitsPerToman, currency), sku, {}});
  }
  return details;
}

}  // namespace

Async<PoolakeyPayment::Connection> TestPoolakeyPayment::Connect() {
  co_await WaitUnscaled(Store().latency);
  co_return Connection{true};
}

Async<PoolakeyPayment::Details> TestPoolakeyPayment::GetSkuDetails(QString skus) {
  // Ten rials make a toman, so a stored price of 5000 is shown as 50000 rials.
  co_return Details{true, {}, Describe<SkuDetails>(skus.split(','), 10, "ریال")};
}

Async<PoolakeyPayment::Purchases> TestPoolakeyPayment::GetPurchases() {
  Purchases held{true};
  for (const auto& receipt : Store().Held())
    held.data.push_back({receipt.sku, receipt.token, receipt.payload});
  co_return held;
}

Async<PoolakeyPayment::Bought> TestPoolakeyPayment::Purchase(QString productId, QString payload) {
  const auto receipt = co_await Store().Buy(productId, payload);
  // No receipt means that the purchase was cancelled.
  if (!receipt) co_return Bought{false, TestStore::cancelled};
  co_return Bought{true, {}, {receipt->sku, receipt->token, receipt->payload}};
}

Task TestMyketBilling::Connect() {
  co_await WaitUnscaled(Store().latency);
  // The desktop form never reports that billing is not supported.
  BillingSupported.Raise();
}

void TestMyketBilling::QueryInventory(const QStringList& skus) {
  std::vector<MyketPurchase> held;
  for (const auto& receipt : Store().Held()) held.push_back({receipt.sku, receipt.token});
  // The purchases are all those held, whatever SKUs were asked for; `skus` limits only the
  // details.
  QueryInventorySucceeded.Raise(held, Describe<MyketSkuInfo>(skus, 1, "تومان"));
}

void TestMyketBilling::QuerySkuDetails(const QStringList& skus) {
  QuerySkuDetailsSucceeded.Raise(Describe<MyketSkuInfo>(skus, 1, "تومان"));
}

Task TestMyketBilling::Buy(QString sku) {
  // Myket's call carries no payload, so the store gets an empty one.
  const auto receipt = co_await Store().Buy(sku, QString());
  if (receipt) {
    PurchaseSucceeded.Raise({receipt->sku, receipt->token});
  } else {
    PurchaseFailed.Raise(TestStore::cancelled);
  }
}
