/*
 * Holds the server's offers, offer groups and offer-to-item links in one shared catalogue and
 * looks them up by id. Initialize fills the maps from the user data and registers the pictures for
 * download. Shop items are not kept here but asked of IAPManager. The catalogue also remembers the
 * group offer opened last, which the group's dialog reads back.
 */
#include "shop/offers/OfferManager.h"

#include "app/content/RemoteAssetManager.h"
#include "platform/runtime/Log.h"
#include "shop/purchases/IAPManager.h"

namespace {

constexpr auto downloadLabel = "فروشگاه";

// One shared instance stands behind the static methods. Initialize fills the three maps but leaves
// userOfferGroup alone.
struct OfferCatalogue {
  Map<int, OfferItem> offerShopItemMap;
  Map<int, OfferPtr> offersMap;
  Map<int, OfferGroupPtr> offerGroupsMap;
  std::optional<UserOffer> userOfferGroup;
};

OfferCatalogue& Catalogue() { return Shared<OfferCatalogue>(); }

}  // namespace

void OfferManager::Initialize(const SFSObject& userData) {
  const auto items = userData.FindSFSArray("offer_items");
  // The sections depend on their order: without offer_items nothing else is read, and without
  // offers the groups and pictures are skipped. Missing offer_groups alone does not stop the
  // offers' pictures from being added.
  if (!items) return;
  Catalogue().offerShopItemMap.Fill(items->Map(&OfferItem::New), &OfferItem::offerId);

  const auto offers = userData.FindSFSArray("offers");
  if (!offers) return;
  Catalogue().offersMap.Fill(offers->Map(&Offer::New), &Offer::id);

  if (const auto groups = userData.FindSFSArray("offer_groups")) {
    Catalogue().offerGroupsMap.Fill(groups->Map(&OfferGroup::New), &OfferGroup::id);
    for (const OfferGroupPtr& group : OfferGroups())
      RemoteAssetManager::AddAsset(group->assetId, downloadLabel);
  }
  for (const OfferPtr& offer : Offers()) RemoteAssetManager::AddAsset(offer->assetKey, downloadLabel);
}

std::vector<OfferItem> OfferManager::OfferItems() { return Catalogue().offerShopItemMap.Values(); }

// The vector is the caller's own, but its pointers lead to the offers of the catalogue.
std::vector<OfferPtr> OfferManager::Offers() { return Catalogue().offersMap.Values(); }

std::vector<OfferGroupPtr> OfferManager::OfferGroups() { return Catalogue().offerGroupsMap.Values(); }

OfferPtr OfferManager::GetOfferById(int id) {
  if (Catalogue().offersMap.Has(id)) return Catalogue().offersMap.Item(id);
  Log::Info(QString("Offer ID %1 not found in offersMap").arg(id));
  return nullptr;
}

OfferGroupPtr OfferManager::GetOfferGroupById(int id) {
  if (Catalogue().offerGroupsMap.Has(id)) return Catalogue().offerGroupsMap.Item(id);
  // Logged as an error, whereas an unknown offer or item is only logged as information.
  Log::Error(QString("Offer Group ID %1 not found in offerGroupsMap").arg(id));
  return nullptr;
}

// Maps an offer's id to its shop item's id. Callers have to test for -1 before they use the result
// as an id.
int OfferManager::GetShopItemId(int offerId) {
  if (Catalogue().offerShopItemMap.Has(offerId)) return Catalogue().offerShopItemMap.Item(offerId).shopItemId;
  Log::Info(QString("Offer ID %1 not found in offerShopItemMap").arg(offerId));
  return -1;
}

ShopItemDataPtr OfferManager::GetShopItem(int shopItemId) {
  // Asked anew at each call, so no item is cached here. A null is logged and passed on to the
  // caller.
  ShopItemDataPtr item = Shared<IAPManager>().FindItem(shopItemId);
  if (!item) Log::Info(QString("Shop Item ID %1 not found in shopItems").arg(shopItemId));
  return item;
}

void OfferManager::InitializeUserOfferGroup(const UserOffer& userOffer) {
  // Replaces the group held before. Until the first call UserOfferGroup gives nothing, which its
  // callers have to handle.
  Catalogue().userOfferGroup = userOffer;
}

std::optional<UserOffer> OfferManager::UserOfferGroup() { return Catalogue().userOfferGroup; }
