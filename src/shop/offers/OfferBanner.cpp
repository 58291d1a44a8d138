/*
 * Ties a carousel banner to one user offer: the details child fills the texts and runs the
 * countdown, whose end goes out as OfferFinished with the offer's id, while a tap is reported and
 * opens the dialog on top.
 */
#include "shop/offers/OfferBanner.h"

#include "app/analytics/AnalyticManager.h"
#include "shop/offers/OfferDialog.h"

void OfferBanner::Initialize(const UserOffer& offer, const QUrl& banner) {
  userOffer = offer;
  picture = banner;
  purchaseButton->Clicked.Subscribe(this, &OfferBanner::OnClicked);
  // Subscribed before Show starts the countdown, so its end cannot pass unheard.
  details->Finish.Subscribe(this, [this] { OfferFinished.Raise(userOffer.id); });
  details->Show(userOffer);
}

void OfferBanner::OnClicked() {
  AnalyticManager::DesignEvent({"Buttons", "Offer", userOffer.GetOffer()->GetShopItem()->sku});
  OfferDialog::Show(userOffer, DialogShowOption::OnTop);
}
