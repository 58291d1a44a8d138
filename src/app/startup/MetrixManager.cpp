/*
 * Listens for successful purchases, looks the item up by id in the shop list of the login, and
 * reports its price as revenue under its slug.
 */
#include "app/startup/MetrixManager.h"

#include "app/shop/ShopItemData.h"
#include "platform/analytics/Analytics.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"
#include "shop/purchases/IAPManager.h"

void MetrixManager::OnStarted() {
  Shared<IAPManager>().PurchaseSuccess.Subscribe(
      this, [this](const ShopItemDataPtr& item, const QString&) { ReportPurchase(item->Id()); });
}

void MetrixManager::ReportPurchase(int itemId) {
  constexpr qint64 rialsPerToman = 10;
  constexpr int rialCode = 0;
  const auto& items = initialDataHandler->GetShopItems();
  const auto found = std::ranges::find(items, itemId, &ShopItemData::id);
  // An item that is not in the list, or has no slug to report under, sends nothing.
  if (found == items.end() || (*found)->slug.isEmpty()) return;
  const ShopItemData& item = **found;
  Log::Info("purchasedItem metrix Sku:" + item.sku + "purchasedItem metrix Slug:" + item.slug);
  // Prices are in toman and the revenue is in rials, so 5000 goes out as 50000. The 64-bit factor
  // keeps a large integer price from overflowing in the product.
  Analytics::SendRevenue(item.slug, item.price * rialsPerToman, rialCode);
}
