/*
 * Runs Cafe Bazaar billing as coroutines and reports their ends through StoreHandler's events.
 * Start awaits FetchInventory, which connects, reads prices and then held purchases; a failed step
 * throws and becomes one failure event. Buy uses the connection made there.
 */
#include "shop/stores/PoolakeyStoreHandler.h"

#include "platform/runtime/Errors.h"
#include "shop/stores/StorePrice.h"

namespace {

constexpr int rialsPerToman = 10;

// Buy sends the item's id as the payload, so "42" comes back as item 42. A payload that is no
// number gives unknownItem, and IAPManager looks up held purchases of that kind by sku.
StorePurchaseData Convert(const PoolakeyPayment::PurchaseInfo& purchase) {
  bool isNumber = false;
  const int itemId = purchase.payload.toInt(&isNumber);
  return {isNumber ? itemId : StorePurchaseData::unknownItem, purchase.purchaseToken, purchase.productId};
}

}  // namespace

// The list is taken by value, since the coroutine can still be running after the caller's list is
// gone.
Task PoolakeyStoreHandler::Start(QStringList skus) {
  Inventory inventory;
  try {
    inventory = co_await FetchInventory(skus);
  } catch (const std::exception& error) {
    InvokeStoreInitializeFailed(error.what());
    co_return;
  }
  // Stays outside the try, so that an exception from a listener is not reported as a failure of
  // the store.
  InvokeStoreInitialized(inventory.skus, inventory.held);
}

Async<PoolakeyStoreHandler::Inventory> PoolakeyStoreHandler::FetchInventory(QStringList skus) {
  // Lowered before the client is replaced, so that Buy refuses until the new one has connected.
  isConnected = false;
  paymentInstance = makePayment(key);
  const auto connection = co_await paymentInstance->Connect();
  if (!connection.success) throw Failure("Store Initialization Failed: " + connection.message);
  // Set before the queries, so a failure to read the products still leaves buying possible.
  isConnected = true;

  const auto details = co_await paymentInstance->GetSkuDetails(skus.join(','));
  if (!details.success) throw Failure("Fetching Sku items Failed: " + details.message);
  const auto purchases = co_await paymentInstance->GetPurchases();
  if (!purchases.success) throw Failure("Fetching Pending Purchases Failed: " + purchases.message);

  Inventory inventory;
  for (const auto& product : details.data) {
    // A text that spells 50000 rials is listed as 5000 toman, and the whole-number division drops
    // any remainder. A product without a readable price is left out.
    if (const auto rials = ReadStorePrice(product.price))
      inventory.skus.push_back({product.sku, *rials / rialsPerToman, product.title, product.description});
  }
  for (const auto& purchase : purchases.data) inventory.held.push_back(Convert(purchase));
  co_return inventory;
}

Task PoolakeyStoreHandler::Buy(int itemId, QString sku) {
  // Starts as a failure, so that a missing connection or an exception ends in PurchaseFailed
  // without a branch of its own.
  PoolakeyPayment::Bought result{false, "The store is not connected"};
  try {
    if (isConnected) result = co_await paymentInstance->Purchase(sku, QString::number(itemId));
  } catch (const std::exception& error) {
    result.message = error.what();
  }
  if (result.success) {
    InvokePurchaseSuccess(Convert(result.data));
  } else {
    InvokePurchaseFailed(itemId, result.message);
  }
}
