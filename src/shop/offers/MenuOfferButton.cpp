/*
 * When the initial data arrives, the checker empties the shared container, asks for the player's
 * offers and stores the single ones. A button that starts afterwards reads the container and
 * stands for the showable offer with the least time left. It counts that time down, opens the
 * offer's dialog on a click, and retires when the time is up or the item is bought.
 */
#include "shop/offers/MenuOfferButton.h"

#include "app/analytics/AnalyticManager.h"
#include "app/link/InitialDataHandler.h"
#include "foundation/utility/Statics.h"
#include "platform/runtime/Log.h"
#include "shop/offers/OfferAssets.h"
#include "shop/offers/OfferDialog.h"
#include "shop/offers/OfferHandler.h"
#include "shop/purchases/IAPManager.h"

void MenuOfferButtonChecker::OnStarted() {
  InitialDataHandler::OnDataReceived.Subscribe(this, &MenuOfferButtonChecker::GetUserOffers);
  Log::Info("[MenuOfferButtonChecker] InitialDataHandler.OnDataReceived");
}

void MenuOfferButtonChecker::GetUserOffers() {
  Shared<MenuOfferButtonContainer>().Clear();
  // Listens for one reply only: the shop page asks through the same handler, and its replies must
  // not add the offers again.
  Shared<OfferHandler>().UserOffersReceive.SubscribeOnce(this, &MenuOfferButtonChecker::UserOffersReceived);
  Shared<OfferHandler>().GetUserOffers();
}

void MenuOfferButtonChecker::UserOffersReceived(const std::vector<UserOffer>& userOffers) {
  for (const UserOffer& userOffer : userOffers) {
    if (!userOffer.IsGroupOffer()) Shared<MenuOfferButtonContainer>().AddUserOffer(userOffer);
  }
}

void MenuOfferButton::OnStarted() {
  std::vector<UserOffer> offers = Shared<MenuOfferButtonContainer>().GetUserOffers();
  // Must come before the minimum is taken: an unknown offer has 0 seconds left and would win over
  // a running one. FinishPurchase also relies on it, as it uses the offer and its shop item
  // without a check.
  std::erase_if(offers, [](const UserOffer& offer) { return !OfferAssets::Of(offer); });
  if (offers.empty()) return Retire();
  userOffer = std::ranges::min(offers, {}, &UserOffer::RemainingTime);

  menuOfferButton->Clicked.Subscribe(this, &MenuOfferButton::Open);
  Shared<IAPManager>().PurchaseSuccess.Subscribe(this, &MenuOfferButton::FinishPurchase);
  tickTimer->SecondChange.Subscribe(
      this, [this](int seconds) { timerText->text = Statics::SecToStringWithDetail(seconds); });
  tickTimer->Finish.Subscribe(this, &MenuOfferButton::Retire);
  tickTimer->StartTimer(WholeSeconds(userOffer.RemainingTime()));
}

void MenuOfferButton::Open() {
  openedInMenu = true;
  AnalyticManager::DesignEvent({"Buttons", "MainMenu", "OfferButtonClicked"});
  OfferDialog* dialog = OfferDialog::Show(userOffer, DialogShowOption::OnTop);
  if (!dialog) return;
  dialog->Closed.Subscribe(this, [this] {
    openedInMenu = false;
    AnalyticManager::DesignEvent({"Buttons", "MainMenu", "OfferButtonClicked", "Close"});
  });
}

void MenuOfferButton::FinishPurchase(const ShopItemDataPtr& item, const QString&) {
  // The event tells of other purchases too, so the item is matched by its sku.
  if (item->sku != userOffer.GetOffer()->GetShopItem()->sku) return;
  if (openedInMenu) AnalyticManager::DesignEvent({"Buttons", "MainMenu", "OfferButtonClicked", "Purchased"});
  Retire();
}

void MenuOfferButton::Retire() {
  // Emptied as well, so that a button made again before the container is refilled finds nothing
  // and retires at once.
  Shared<MenuOfferButtonContainer>().Clear();
  Destroy(this);
}
