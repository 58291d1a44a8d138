/*
 * Opens the dialog for one offer, records that it was shown and sells it. Show gives up without
 * assets or outside the menu scene; otherwise the setup callback sets the picture and runs
 * Initialize. A tap first leaves a callback with the app-long OfferSale and then starts the
 * purchase. The callback sends the token to OfferHandler and raises Sold, while the dialog itself
 * closes on the purchase's success or when the countdown ends.
 */
#include "shop/offers/OfferDialog.h"

#include "app/localdata/LocalData.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "shop/offers/OfferAssets.h"
#include "shop/offers/OfferHandler.h"
#include "shop/purchases/Sale.h"

namespace {

// App-long, because the dialog closes when its offer runs out, maybe while the player is paying.
struct OfferSale : Sale {};

// One key for each user offer: id 42 gives offer_shown_42.
QString ShownKey(const UserOffer& userOffer) { return QString("offer_shown_%1").arg(userOffer.id); }

}  // namespace

OfferDialog* OfferDialog::Show(const UserOffer& userOffer, DialogShowOption option) {
  const auto assets = OfferAssets::Of(userOffer);
  if (!assets || !IsMenuActive()) return nullptr;
  return DialogManager::Instance().ShowDialog<OfferDialog>(option, [=](OfferDialog* dialog) {
    dialog->picture = assets->dialog;
    dialog->Initialize(userOffer);
  });
}

bool OfferDialog::WasShown(const UserOffer& userOffer) {
  return LocalData::Map().ContainsKey(ShownKey(userOffer));
}

bool OfferDialog::IsMenuActive() { return Scenes::Active() && Scenes::Active() == Scenes::Find("Menu"); }

void OfferDialog::Initialize(const UserOffer& offer) {
  userOffer = offer;
  // Written when the dialog is set up, whether or not the offer is bought. WasShown looks only for
  // the key, so the value 1 carries no meaning.
  LocalData::Map().PutInt(ShownKey(offer), 1);
  LocalData::Save();
  purchaseButton->Clicked.Resubscribe(this, &OfferDialog::OnPurchaseClicked);
  Shared<IAPManager>().PurchaseSuccess.Resubscribe(this, &OfferDialog::OnOfferPurchaseSuccess);
  details->Finish.Subscribe(this, [this] { Close(); });
  details->Show(offer);
}

void OfferDialog::OnPurchaseClicked() {
  const ShopItemDataPtr item = userOffer.GetOffer()->GetShopItem();
  // VerifyMyPurchase: the dialog verifies its own sale, wherever it was opened from.
  Shared<OfferSale>().Expect(item->id, [offer = userOffer, id = item->id](const QString& token) {
    // Works on copies of the offer and the item id and on shared or static objects, not on the
    // dialog, which may have closed by now.
    Shared<OfferHandler>().Verify(offer, id, token);
    Sold.Raise(offer);
  });
  Log::Info(QString("userOffer.Offer.ShopItem.Id %1").arg(item->id));
  // Comes after Expect, so that the callback is waiting before the purchase can succeed.
  Shared<IAPManager>().Purchase(item);
}

void OfferDialog::OnOfferPurchaseSuccess(const ShopItemDataPtr& item, const QString&) {
  // The event comes from the shared IAPManager, so a sale of another item must not close this
  // dialog.
  if (item->sku == userOffer.GetOffer()->GetShopItem()->sku) Close();
}
