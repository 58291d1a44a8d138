#include "shop/catalogue/ShopDialog.h"

#include "shop/catalogue/ShopItem.h"

void ShopDialog::OnShow() {
  auto& manager = Shared<IAPManager>();
  manager.PurchaseStarted.Resubscribe(this, &ShopDialog::StartPurchase);
  manager.PurchaseSuccess.Resubscribe(this, &ShopDialog::FinishPurchase);
  // OnFinishPurchased is the same: a failure hides the overlay too, and the sale verifies a success.
  manager.PurchaseFailed.Resubscribe(this, &ShopDialog::FinishPurchase);
  for (QQuickItem* earlier : content->childItems()) Destroy(earlier);
  ShopItem::BuildAll(shopItemTemplate, content, sale);
}
