#pragma once

#include <QSet>

#include "app/shop/ShopItemData.h"
#include "foundation/containers/Map.h"
#include "platform/runtime/Shared.h"
#include "shop/purchases/StoreHandler.h"

using ShopItemMap = Map<int, ShopItemDataPtr>;

// Every sale goes through Shared<IAPManager>(). It speaks to the store only: whoever sold an item sends
// the token to the game server.
class IAPManager : public Owner {
 public:
  // Takes effect with the next IAPManagerInitilizer.
  void ChangeStore(std::shared_ptr<StoreHandler> storeHandler);
  // Starts listening to the store.
  void IAPManagerInitilizer();
  void Initialize(const std::vector<ShopItemDataPtr>& items);

  void Purchase(const ShopItemDataPtr& item);
  // A purchase stays pending until its seller takes it to verify it, so that one whose screen has gone is not
  // lost. False when it has been taken already.
  bool TakePending(const QString& token);

  // The server's answers about a pending purchase.
  void OnPendingVerifySuccess(int id);
  void OnVerifyFailed(int id, const QString& message) const;

  const ShopItemMap& Items() const { return shopItemMap; }
  // None for an unknown id.
  ShopItemDataPtr FindItem(int id) const;
  QString Currency() const;
  std::optional<StorePurchaseData> PendingPurchase() const;

  // The store has told its prices and the purchases that it still holds.
  Event<> Initialized;
  Event<QString> InitializeFailed;
  Event<ShopItemDataPtr> PurchaseStarted;
  // With the store's token.
  Event<ShopItemDataPtr, QString> PurchaseSuccess;
  // With a message. The item is none when the catalogue lacks it.
  Event<ShopItemDataPtr, QString> PurchaseFailed;

 private:
  void OnStoreInitialized(const std::vector<ShopSkuData>& skus, const std::vector<StorePurchaseData>& held);
  void OnStoreInitializeFailed(const QString& message) const { InitializeFailed.Raise(message); }
  void OnPurchaseSuccess(const StorePurchaseData& purchase);
  void OnPurchaseFailed(int id, const QString& message) const { PurchaseFailed.Raise(FindItem(id), message); }
  int ItemIdOfSku(const QString& sku) const;

  std::shared_ptr<StoreHandler> store;
  ShopItemMap shopItemMap;
  std::vector<StorePurchaseData> pendingPurchases;
  // Tokens whose success has been raised in this run, even if the store reports them again after a reload.
  QSet<QString> announced;
};
