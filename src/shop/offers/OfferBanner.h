#pragma once

#include "platform/ui/Button.h"
#include "shop/offers/OfferDetails.h"

// An offer in the shop page's carousel. A tap opens its dialog.
class OfferBanner : public Component {
  Q_OBJECT
  TEMPLATED(OfferBanner)

 public:
  REF(OfferDetails, details)
  REF(Button, purchaseButton)
  STATE(QUrl, picture, {})

  void Initialize(const UserOffer& offer, const QUrl& banner);

  // With the user offer's id.
  Event<int> OfferFinished;
  UserOffer userOffer;

 private:
  void OnClicked();
};
