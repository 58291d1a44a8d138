/*
 * Turns the callbacks of the Myket billing plugin into StoreHandler's events. Initialize starts a
 * chain: Init, the answer that billing is supported, then the inventory query, whose result or
 * failure is passed on. A purchase is answered later, and the id kept from the latest Purchase
 * call is added to that answer.
 */
#include "shop/stores/MyketStoreHandler.h"

#include "platform/runtime/Log.h"
#include "shop/stores/StorePrice.h"

MyketStoreHandler::MyketStoreHandler(QString key, std::shared_ptr<MyketBilling> plugin)
    : key(std::move(key)), billing(std::move(plugin)) {
  // Unsupported billing and a failed query both stop the chain, so they are reported in the same
  // way.
  const auto failed = [this](const QString& message) { InvokeStoreInitializeFailed(message); };
  billing->BillingNotSupported.Subscribe(this, failed);
  billing->QueryInventoryFailed.Subscribe(this, failed);
  billing->BillingSupported.Subscribe(this, [this] { billing->QueryInventory(skus); });
  billing->QueryInventorySucceeded.Subscribe(this, &MyketStoreHandler::OnQueryInventorySucceeded);
  billing->PurchaseSucceeded.Subscribe(this, &MyketStoreHandler::OnPurchaseSucceeded);
  billing->PurchaseFailed.Subscribe(this, &MyketStoreHandler::OnPurchaseFailed);

  // This answer and the two about consuming are only logged; they raise no StoreHandler event.
  billing->QuerySkuDetailsSucceeded.Subscribe(this, [](const std::vector<MyketSkuInfo>& products) {
    for (const MyketSkuInfo& product : products) Log::Info("obj price is " + product.price);
  });
  billing->ConsumePurchaseSucceeded.Subscribe(this, [](const MyketPurchase& purchase) {
    Log::Info("[ConsumePurchaseSucceeded] " + purchase.productId + " consumed successfully.");
  });
  billing->ConsumePurchaseFailed.Subscribe(
      this, [](const QString& message) { Log::Info("[ConsumePurchaseFailed] " + message); });
}

void MyketStoreHandler::Initialize(const QStringList& products) {
  // Stored before Init, because the handler of BillingSupported queries with this list.
  skus = products;
  billing->Init(key);
}

void MyketStoreHandler::Purchase(int id, const QString& sku) {
  // One purchase at a time: the answer gets the id set last.
  itemId = id;
  billing->PurchaseProduct(sku);
}

void MyketStoreHandler::OnQueryInventorySucceeded(const std::vector<MyketPurchase>& purchases,
                                                  const std::vector<MyketSkuInfo>& products) {
  constexpr int currencySuffixLength = 6;
  std::vector<ShopSkuData> details;
  for (const MyketSkuInfo& product : products) {
    QString amount = product.price;
    // A text of ten characters keeps its first four. One of six or fewer becomes empty, which
    // ReadStorePrice reads as no price.
    amount.chop(currencySuffixLength);
    // A product without a readable price is left out, so its catalogue item does not get the
    // store's details.
    if (const auto price = ReadStorePrice(amount))
      details.push_back({product.productId, *price, product.title, product.description});
  }
  std::vector<StorePurchaseData> held;
  held.reserve(purchases.size());
  // A held purchase may stem from an earlier run, so the remembered itemId says nothing about it.
  // IAPManager finds the item by sku instead.
  for (const MyketPurchase& purchase : purchases)
    held.push_back({StorePurchaseData::unknownItem, purchase.purchaseToken, purchase.productId});
  InvokeStoreInitialized(details, held);
}

void MyketStoreHandler::OnPurchaseSucceeded(const MyketPurchase& purchase) {
  InvokePurchaseSuccess({itemId, purchase.purchaseToken, purchase.productId});
}

void MyketStoreHandler::OnPurchaseFailed(const QString& reason) {
  Log::Info("[PurchaseFailed] " + reason);
  InvokePurchaseFailed(itemId, reason);
}
