/*
 * Writes an offer's name, rewards, discount, prices and time left into the labels, then starts the
 * countdown. Prices are drawn through FollowPrices, which is handed ShowPrices as its callback.
 */
#include "shop/offers/OfferDetails.h"

#include "foundation/utility/Statics.h"
#include "shop/purchases/Sale.h"

// Undoes the discount: a price of 750 at 25 percent gives 750 * 100 / 75 = 1000, and the cast
// drops any fraction. From 100 percent up the divisor would be zero or negative, so there is no
// answer.
std::optional<int> OfferDetails::OriginalPrice(int price, std::optional<int> discount) {
  if (!discount || *discount >= 100) return std::nullopt;
  return static_cast<int>(static_cast<float>(price) * 100 / static_cast<float>(100 - *discount));
}

void OfferDetails::Show(const UserOffer& userOffer) {
  const OfferPtr offer = userOffer.GetOffer();
  const ShopItemDataPtr item = Require(offer, "the offer").GetShopItem();
  title->text = offer->name;
  resourceListController->Initialize(Require(item, "the offer's item").GetResourceList());
  discountObject->setVisible(item->discount.has_value());
  if (item->discount) discountText->text = QString::number(*item->discount) + "% تخفیف";
  // The callback keeps its own item pointer, because the locals of Show are gone when it runs
  // later.
  FollowPrices(this, [this, item] { ShowPrices(*item); });

  SecondChange.Subscribe(this, [this](int left) { timerText->text = Statics::SecToStringWithDetail(left); });
  StartTimer(WholeSeconds(userOffer.RemainingTime()));
}

void OfferDetails::ShowPrices(const ShopItemData& item) {
  priceText->text = PriceText(item.price);
  const auto original = OriginalPrice(item.price, item.discount);
  originalPriceText->setVisible(original.has_value());
  if (original) originalPriceText->text = PriceText(*original);
}
