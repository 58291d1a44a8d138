#pragma once

#include "app/shop/ShopItemData.h"

// What the app does at the end of a purchase, whichever screen sold it.
namespace PurchaseReactions {

void PurchaseFailed(const QString& message);
void OnPurchaseSuccess(const ShopItemDataPtr& item);

}  // namespace PurchaseReactions
