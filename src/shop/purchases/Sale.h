#pragma once

#include <functional>

#include "shop/purchases/IAPManager.h"

// A seller's record of the purchase that it has started. If the record ends before the store answers, the
// purchase stays pending and the menu offers to complete it.
class Sale : public Owner {
 public:
  using SendToken = std::function<void(const QString& token)>;

  // Call before IAPManager::Purchase. `verify` runs at most once, and not after a failure.
  void Expect(int itemId, SendToken verify);
  void Forget() { DropAll(); }
};

QString PriceText(int toman);

// Runs `show` now, and again when the store's own prices arrive.
void FollowPrices(Owner* owner, const std::function<void()>& show);
