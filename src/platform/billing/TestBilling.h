/*
 * Puts the desktop store behind both interfaces; the Myket calls that take time start a private
 * coroutine and return at once.
 */
#pragma once

#include "platform/billing/MyketBilling.h"
#include "platform/billing/PoolakeyPayment.h"

// The desktop forms of the two billing interfaces, both over Shared<TestStore>().

class TestPoolakeyPayment : public PoolakeyPayment {
 public:
  Async<Connection> Connect() override;
  Async<Details> GetSkuDetails(QString skus) override;
  Async<Purchases> GetPurchases() override;
  Async<Bought> Purchase(QString productId, QString payload) override;
};

class TestMyketBilling : public MyketBilling {
 public:
  // The key is ignored.
  void Init(const QString&) override { Connect(); }
  void QueryInventory(const QStringList& skus) override;
  void QuerySkuDetails(const QStringList& skus) override;
  void PurchaseProduct(const QString& sku) override { Buy(sku); }

 private:
  Task Connect();
  // Takes the SKU by value, because the coroutine can outlive the reference given to
  // PurchaseProduct.
  Task Buy(QString sku);
};
