#pragma once

#include "app/dialogs/DialogManager.h"
#include "shop/offers/OfferDetails.h"

// Sells one offer.
class OfferDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(OfferDialog)

 public:
  REF(OfferDetails, details)
  REF(Button, purchaseButton)
  STATE(QUrl, picture, {})

  // The offer has been paid for and its token sent.
  static inline Event<UserOffer> Sold;

  // None when the show is deferred, the offer cannot be shown or the menu is not the active scene.
  static OfferDialog* Show(const UserOffer& userOffer, DialogShowOption option);
  static bool WasShown(const UserOffer& userOffer);
  static bool IsMenuActive();

 private:
  void Initialize(const UserOffer& offer);
  void OnPurchaseClicked();
  void OnOfferPurchaseSuccess(const ShopItemDataPtr& item, const QString& token);

  UserOffer userOffer;
};
