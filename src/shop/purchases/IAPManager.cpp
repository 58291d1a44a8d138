/*
 * Carries purchases between the catalogue, the store and the sellers. A purchase that the store
 * reports, at its start or after a sale, enters pendingPurchases, and leaves it when its token is
 * taken or the server confirms its item. IAPManagerInitilizer must run before Initialize or
 * Purchase, or the store's answers go unheard. A new catalogue empties the pending list, but the
 * announced tokens stay.
 */
#include "shop/purchases/IAPManager.h"

#include "platform/runtime/Log.h"

namespace {

constexpr auto noStore = "Store cannot be null.";

QString UnknownItem(int id) { return "ItemId not found in shopItemMap: " + QString::number(id); }

}  // namespace

void IAPManager::ChangeStore(std::shared_ptr<StoreHandler> storeHandler) {
  // Ends the subscriptions to the old store, so that its late answers no longer arrive here.
  DropAll();
  store = std::move(storeHandler);
}

void IAPManager::IAPManagerInitilizer() {
  if (!store) {
    Log::Error(QString("Store initialization failed: ") + noStore);
    return InitializeFailed.Raise(noStore);
  }
  // Resubscribe lets this run again for the same store without handling each purchase twice.
  store->StoreInitialized.Resubscribe(this, &IAPManager::OnStoreInitialized);
  store->StoreInitializeFailed.Resubscribe(this, &IAPManager::OnStoreInitializeFailed);
  store->PurchaseSuccess.Resubscribe(this, &IAPManager::OnPurchaseSuccess);
  store->PurchaseFailed.Resubscribe(this, &IAPManager::OnPurchaseFailed);
}

void IAPManager::Initialize(const std::vector<ShopItemDataPtr>& items) {
  // OnStoreInitialized fills the list again with what the store still holds.
  pendingPurchases.clear();
  shopItemMap.Fill(items, &IShopItem::Id);
  // Without a store the catalogue is filled all the same, so FindItem works.
  if (!store) return;

  QStringList skus;
  for (const ShopItemDataPtr& item : items) skus << item->Sku();
  store->Initialize(skus);
}

void IAPManager::Purchase(const ShopItemDataPtr& item) {
  const IShopItem& product = Require(item, "shop item");
  // Raised before the store is checked, so that a listener hears the start before the failure.
  PurchaseStarted.Raise(item);
  if (!store) return PurchaseFailed.Raise(item, noStore);
  store->Purchase(product.Id(), product.Sku());
}

// Entries with the token go together, so a second call for it gives false unless the store has
// reported it again.
bool IAPManager::TakePending(const QString& token) {
  return std::erase_if(pendingPurchases,
                       [&](const StorePurchaseData& purchase) { return purchase.token == token; }) > 0;
}

void IAPManager::OnPendingVerifySuccess(int id) {
  // PendingPurchase gives out the front of the list, so while the list is unchanged the first
  // match for its id is that same purchase.
  const auto pending = std::ranges::find(pendingPurchases, id, &StorePurchaseData::itemId);
  if (pending == pendingPurchases.end())
    return Log::Error(QString("No purchase of item %1 is pending").arg(id));
  const ShopItemDataPtr item = FindItem(id);
  if (!item) return Log::Error(UnknownItem(id));

  // Copied first, because the erase makes the iterator invalid.
  const QString token = pending->token;
  pendingPurchases.erase(pending);
  // Its seller had gone, but the player has seen the reward and the revenue was counted.
  if (announced.contains(token)) return Log::Info(QString("Purchase of item %1 completed").arg(id));
  announced.insert(token);
  PurchaseSuccess.Raise(item, token);
}

// The purchase stays in the list here; UnfinishedPurchase takes it out after this call.
void IAPManager::OnVerifyFailed(int id, const QString& message) const { OnPurchaseFailed(id, message); }

ShopItemDataPtr IAPManager::FindItem(int id) const { return shopItemMap.ItemOr(id, nullptr); }

QString IAPManager::Currency() const { return store ? store->Currency() : StoreHandler::toman; }

std::optional<StorePurchaseData> IAPManager::PendingPurchase() const {
  if (pendingPurchases.empty()) return std::nullopt;
  return pendingPurchases.front();
}

void IAPManager::OnStoreInitialized(const std::vector<ShopSkuData>& skus,
                                    const std::vector<StorePurchaseData>& held) {
  for (const ShopSkuData& details : skus) {
    // The search goes on after a match, so items that share a sku all get the store's details.
    for (const ShopItemDataPtr& item : shopItemMap.Values()) {
      if (item->Sku() == details.sku) item->FillSkuData(details);
    }
  }
  pendingPurchases = held;
  for (StorePurchaseData& purchase : pendingPurchases) {
    // Myket's held purchases come without an item id, so the sku has to find it. A sku outside the
    // catalogue leaves unknownItem in place.
    if (purchase.itemId == StorePurchaseData::unknownItem) purchase.itemId = ItemIdOfSku(purchase.sku);
  }
  // Raised last, so that listeners find the prices and the pending purchases ready.
  Initialized.Raise();
}

void IAPManager::OnPurchaseSuccess(const StorePurchaseData& purchase) {
  // Must come before the event, since Sale answers PurchaseSuccess by taking the token from this
  // list.
  pendingPurchases.push_back(purchase);
  if (const ShopItemDataPtr item = FindItem(purchase.itemId)) {
    announced.insert(purchase.token);
    return PurchaseSuccess.Raise(item, purchase.token);
  }

  // The flow must still end, or the busy overlay would stay up.
  Log::Error(UnknownItem(purchase.itemId));
  PurchaseFailed.Raise(nullptr, UnknownItem(purchase.itemId));
}

int IAPManager::ItemIdOfSku(const QString& sku) const {
  for (const auto& [id, item] : shopItemMap.KeyValues()) {
    if (item->Sku() == sku) return id;
  }
  return StorePurchaseData::unknownItem;
}
