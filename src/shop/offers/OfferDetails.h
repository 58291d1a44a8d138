#pragma once

#include "app/resources/ResourceListController.h"
#include "foundation/time/TickTimer.h"
#include "shop/offers/Offer.h"

// Fills what a banner and a dialog both say of an offer. It is also the offer's countdown.
class OfferDetails : public TickTimer {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Label, title)
  REF(Label, timerText)
  REF(ResourceListController, resourceListController)
  REF(Label, priceText)
  REF(QQuickItem, discountObject)
  REF(Label, discountText)
  REF(Label, originalPriceText)

  // The price before the discount; none when there is no telling.
  static std::optional<int> OriginalPrice(int price, std::optional<int> discount);

  void Show(const UserOffer& userOffer);

 private:
  void ShowPrices(const ShopItemData& item);
};
