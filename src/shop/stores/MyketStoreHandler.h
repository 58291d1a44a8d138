#pragma once

#include "platform/billing/MyketBilling.h"
#include "shop/purchases/StoreHandler.h"

// The Myket client. Its purchases carry no item id, so it remembers the one that it started.
class MyketStoreHandler : public StoreHandler {
 public:
  MyketStoreHandler(QString key, std::shared_ptr<MyketBilling> plugin);

  void Initialize(const QStringList& products) override;
  void Purchase(int id, const QString& sku) override;
  QString Currency() const override { return toman; }
  void GetInventoryInfo() { billing->QuerySkuDetails(skus); }

 private:
  void OnQueryInventorySucceeded(const std::vector<MyketPurchase>& purchases,
                                 const std::vector<MyketSkuInfo>& products);
  void OnPurchaseSucceeded(const MyketPurchase& purchase);
  void OnPurchaseFailed(const QString& reason);

  QString key;
  std::shared_ptr<MyketBilling> billing;
  QStringList skus;
  int itemId = StorePurchaseData::unknownItem;
};
