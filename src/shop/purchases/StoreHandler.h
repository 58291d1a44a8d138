#pragma once

#include <QStringList>

#include "app/shop/IShopItem.h"
#include "platform/runtime/Event.h"

// A purchase as the store reports it.
struct StorePurchaseData {
  static constexpr int unknownItem = -1;

  int itemId = unknownItem;
  QString token;
  QString sku;
};

// The client of one app store.
class StoreHandler : public Owner {
 public:
  static constexpr auto toman = "تومان";

  virtual ~StoreHandler() = default;

  // Ends in StoreInitialized or StoreInitializeFailed.
  virtual void Initialize(const QStringList& skus) = 0;
  // Ends in PurchaseSuccess or PurchaseFailed.
  virtual void Purchase(int itemId, const QString& sku) = 0;
  // The word after every price.
  virtual QString Currency() const = 0;

  // With the products' details and the purchases that the store still holds.
  Event<std::vector<ShopSkuData>, std::vector<StorePurchaseData>> StoreInitialized;
  Event<QString> StoreInitializeFailed;
  Event<StorePurchaseData> PurchaseSuccess;
  // With the item's id and the store's message.
  Event<int, QString> PurchaseFailed;

 protected:
  void InvokeStoreInitialized(const std::vector<ShopSkuData>& skus,
                              const std::vector<StorePurchaseData>& held) const {
    StoreInitialized.Raise(skus, held);
  }
  void InvokeStoreInitializeFailed(const QString& message) const { StoreInitializeFailed.Raise(message); }
  void InvokePurchaseSuccess(const StorePurchaseData& purchase) const { PurchaseSuccess.Raise(purchase); }
  void InvokePurchaseFailed(int itemId, const QString& message) const {
    PurchaseFailed.Raise(itemId, message);
  }
};
