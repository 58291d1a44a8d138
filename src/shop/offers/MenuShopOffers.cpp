/*
 * Rebuilds the banners at every reply with the player's offers, but lets only the first reply
 * after a refresh lead to dialogs. Those wait for the menu, then show a group if there is one and,
 * once it closes, a single offer that was not shown before. A banner also leaves alone, when its
 * offer finishes or is sold, and the carousel is then arranged again.
 */
#include "shop/offers/MenuShopOffers.h"

#include "platform/runtime/Templates.h"
#include "platform/runtime/Wait.h"
#include "shop/offers/OfferAssets.h"
#include "shop/offers/OfferDialog.h"
#include "shop/offers/OfferGroupDialog.h"
#include "shop/offers/OfferHandler.h"

void MenuShopOffers::OnCreated() {
  Shared<OfferHandler>().UserOffersReceive.Subscribe(this, &MenuShopOffers::UserOffersReceived);
  OfferDialog::Sold.Subscribe(this, [this](const UserOffer& offer) { RemoveOfferBanner(offer.id); });
  RefreshOffers();
}

void MenuShopOffers::RefreshOffers() {
  hasPresented = false;
  Shared<OfferHandler>().GetUserOffers();
}

void MenuShopOffers::UserOffersReceived(const std::vector<UserOffer>& userOffers) {
  MakeSingleOfferBanners(userOffers);
  if (!hasPresented) ShowOfferDialog(userOffers);
}

void MenuShopOffers::MakeSingleOfferBanners(const std::vector<UserOffer>& userOffers) {
  // The exchange empties the member first, so that it holds none of the banners being destroyed.
  for (OfferBanner* old : std::exchange(banners, {})) Destroy(old);
  for (const UserOffer& userOffer : userOffers) {
    const auto assets = OfferAssets::Of(userOffer);
    if (!assets) continue;
    auto* banner = banners.emplace_back(Instantiate<OfferBanner>(bannerTemplate, carousel->Content()));
    // OfferTimeFinished: a banner ends with its offer, and goes with it.
    banner->OfferFinished.Subscribe(this, &MenuShopOffers::RemoveOfferBanner);
    banner->Initialize(userOffer, assets->banner);
  }
  ArrangeBanners();
}

void MenuShopOffers::RemoveOfferBanner(int userOfferId) {
  const auto found =
      std::ranges::find(banners, userOfferId, [](const OfferBanner* banner) { return banner->userOffer.id; });
  // An offer may be sold and also finish; whichever comes second finds no banner and changes
  // nothing.
  if (found == banners.end()) return;
  Destroy(*found);
  banners.erase(found);
  ArrangeBanners();
}

void MenuShopOffers::ArrangeBanners() {
  setVisible(!banners.empty());
  if (banners.empty()) return carousel->Stop();
  carousel->Initialize({banners.begin(), banners.end()});
}

// Takes the list by value, since the coroutine goes on after its caller has returned and a
// reference might not last through the wait.
Task MenuShopOffers::ShowOfferDialog(std::vector<UserOffer> userOffers) {
  // Set before the wait, so that another reply during it starts no second round of dialogs.
  hasPresented = true;
  // A quick reply arrives while the menu is still loading behind the curtain.
  co_await WaitUntil(&OfferDialog::IsMenuActive);
  const auto group = std::ranges::find_if(userOffers, &UserOffer::IsGroupOffer);
  if (group != userOffers.end() && OfferGroupDialog::Show(*group)) {
    DialogManager::Instance().DialogClosed.Resubscribe(this, &MenuShopOffers::OnOfferGroupClosed);
  } else {
    ShowSingleOffer();
  }
}

void MenuShopOffers::ShowSingleOffer() {
  // Searches the banners as they stand now, so an offer that was removed while the group was open
  // is not shown.
  const auto fresh = std::ranges::find_if(
      banners, [](const OfferBanner* banner) { return !OfferDialog::WasShown(banner->userOffer); });
  if (fresh != banners.end()) OfferDialog::Show((*fresh)->userOffer, DialogShowOption::Queue);
}

void MenuShopOffers::OnOfferGroupClosed(Dialog* dialog) {
  // Other dialogs raise this event too; the cast lets only the group's closing through.
  if (qobject_cast<OfferGroupDialog*>(dialog)) ShowSingleOffer();
}
