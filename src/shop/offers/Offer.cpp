/*
 * Builds offers, groups and the player's holdings from SFSObject data and resolves the links
 * between them. The links are kept as ids and looked up in OfferManager at each call, so the
 * answers depend on what it holds at that moment.
 */
#include "shop/offers/Offer.h"

#include "app/content/RemoteAssetManager.h"
#include "foundation/time/NetworkTime.h"
#include "shop/offers/OfferManager.h"

OfferItem OfferItem::New(const SFSObject& data) {
  return {data.GetInt("id"), data.GetInt("offer_id"), data.GetInt("shop_item_id")};
}

OfferPtr Offer::New(const SFSObject& data) {
  return std::make_shared<Offer>(Offer{.id = data.GetInt("id"),
                                       .name = data.GetUtfString("name"),
                                       .duration = SpanFromMillis(data.GetLong("duration")),
                                       .assetKey = data.GetUtfString("asset_key")});
}

int Offer::ShopItemId() const { return OfferManager::GetShopItemId(id); }

ShopItemDataPtr Offer::GetShopItem() const { return OfferManager::GetShopItem(ShopItemId()); }

void Offer::LoadAsset() { assets = RemoteAssetManager::GetAsset(assetKey); }

OfferGroupPtr OfferGroup::New(const SFSObject& data) {
  return std::make_shared<OfferGroup>(OfferGroup{data.GetInt("id"), data.GetUtfString("name"),
                                                 data.GetSFSArray("offer_ids"),
                                                 data.GetUtfString("asset_id")});
}

UserOffer UserOffer::New(const SFSObject& data) {
  // The two ids are optional, and the presence of the group's id is what makes this a group offer.
  return {data.GetInt("id"), data.FindInt("offer_id"), data.FindInt("offer_group_id"),
          FromUnixMillis(data.GetLong("created"))};
}

OfferPtr UserOffer::GetOffer() const { return offerId ? OfferManager::GetOfferById(*offerId) : nullptr; }

OfferGroupPtr UserOffer::GetOfferGroup() const {
  return offerGroupId ? OfferManager::GetOfferGroupById(*offerGroupId) : nullptr;
}

double UserOffer::RemainingTime() const {
  const OfferPtr offer = GetOffer();
  // An offer of one hour created at 12:00 has 900 seconds left at 12:45 and -900 at 13:15; Expired
  // relies on the value going below zero.
  return offer ? ToSeconds(created + offer->duration - NetworkTime::Now()) : 0;
}
