#pragma once

#include <QString>
#include <vector>

#include "platform/runtime/Task.h"

// Cafe Bazaar's billing. Every product is of the in-app type.
class PoolakeyPayment : public Owner {
 public:
  template <class Data>
  struct Result {
    bool success = false;
    QString message = {};
    Data data = {};
  };

  struct SkuDetails {
    QString sku;
    // As the store would show it, in rial.
    QString price;
    QString title;
    QString description;
  };

  struct PurchaseInfo {
    QString productId;
    QString purchaseToken;
    QString payload;
  };

  using Connection = Result<bool>;
  using Details = Result<std::vector<SkuDetails>>;
  using Purchases = Result<std::vector<PurchaseInfo>>;
  using Bought = Result<PurchaseInfo>;

  virtual ~PoolakeyPayment() = default;

  virtual Async<Connection> Connect() = 0;
  // The SKUs are joined by commas.
  virtual Async<Details> GetSkuDetails(QString skus) = 0;
  // Those that have not been consumed.
  virtual Async<Purchases> GetPurchases() = 0;
  virtual Async<Bought> Purchase(QString productId, QString payload) = 0;
};
