#pragma once

#include "platform/billing/PoolakeyPayment.h"
#include "shop/purchases/StoreHandler.h"

// The Cafe Bazaar client. The item's id travels with a purchase as its payload.
class PoolakeyStoreHandler : public StoreHandler {
 public:
  // Gives a payment client that checks purchases against the app's public key.
  using MakePayment = std::function<std::shared_ptr<PoolakeyPayment>(const QString& key)>;

  PoolakeyStoreHandler(QString key, MakePayment makePayment)
      : key(std::move(key)), makePayment(std::move(makePayment)) {}

  void Initialize(const QStringList& skus) override { Start(skus); }
  void Purchase(int itemId, const QString& sku) override { Buy(itemId, sku); }
  QString Currency() const override { return toman; }

 private:
  struct Inventory {
    std::vector<ShopSkuData> skus;
    std::vector<StorePurchaseData> held;
  };

  Task Start(QStringList skus);
  Async<Inventory> FetchInventory(QStringList skus);
  Task Buy(int itemId, QString sku);

  QString key;
  MakePayment makePayment;
  std::shared_ptr<PoolakeyPayment> paymentInstance;
  bool isConnected = false;
};
