/*
 * Describes billing as calls that return nothing and events that carry their outcome, so whoever
 * calls must listen to the events first.
 */
#pragma once

#include <QStringList>
#include <vector>

#include "platform/runtime/Event.h"

struct MyketPurchase {
  QString productId;
  QString purchaseToken;
};

struct MyketSkuInfo {
  QString productId;
  // As the store would show it, in toman.
  QString price;
  QString title;
  QString description;
};

// Myket's billing. Each call is answered later by an event.
class MyketBilling : public Owner {
 public:
  virtual ~MyketBilling() = default;

  // Answered by BillingSupported or BillingNotSupported.
  virtual void Init(const QString& key) = 0;
  // The answer brings purchases and product details together. An implementation may raise it
  // within the call itself, as the desktop form does.
  virtual void QueryInventory(const QStringList& skus) = 0;
  // Has an event for success only.
  virtual void QuerySkuDetails(const QStringList& skus) = 0;
  virtual void PurchaseProduct(const QString& sku) = 0;

  Event<> BillingSupported;
  Event<QString> BillingNotSupported;
  Event<std::vector<MyketPurchase>, std::vector<MyketSkuInfo>> QueryInventorySucceeded;
  Event<QString> QueryInventoryFailed;
  Event<std::vector<MyketSkuInfo>> QuerySkuDetailsSucceeded;
  Event<MyketPurchase> PurchaseSucceeded;
  Event<QString> PurchaseFailed;
  Event<MyketPurchase> ConsumePurchaseSucceeded;
  Event<QString> ConsumePurchaseFailed;
};
