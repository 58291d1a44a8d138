/*
 * Waits on IAPManager's events for the sale that a seller has started, and lets price texts follow
 * the store.
 */
#include "shop/purchases/Sale.h"

#include "foundation/utility/Statics.h"

void Sale::Expect(int itemId, SendToken verify) {
  Forget();
  auto& manager = Shared<IAPManager>();
  manager.PurchaseFailed.Subscribe(this, &Sale::Forget);
  manager.PurchaseSuccess.Subscribe(
      this, [=, this, verify = std::move(verify)](const ShopItemDataPtr& item, const QString& token) {
        // The id is compared first, so that another item's purchase is not taken from the pending
        // list.
        if (item->Id() != itemId || !Shared<IAPManager>().TakePending(token)) return;
        Forget();
        verify(token);
      });
}

QString PriceText(int toman) { return Statics::PriceText(toman, Shared<IAPManager>().Currency()); }

void FollowPrices(Owner* owner, const std::function<void()>& show) {
  Shared<IAPManager>().Initialized.Subscribe(owner, show);
  show();
}
