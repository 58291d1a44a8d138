#pragma once

#include "app/content/RemoteAssetManager.h"
#include "shop/offers/Offer.h"

// The pictures of one offer.
struct OfferAssets {
  static std::shared_ptr<OfferAssets> FromAsset(const Asset& asset) {
    if (!asset.data.contains("banner")) return nullptr;
    return std::make_shared<OfferAssets>(
        OfferAssets{asset.Picture(asset.data["banner"]), asset.Picture(asset.data["dialog"])});
  }

  // None for what cannot be shown: a group, or an offer that is unknown, sells nothing or has no pictures.
  static std::shared_ptr<OfferAssets> Of(const UserOffer& userOffer) {
    const OfferPtr offer = userOffer.IsGroupOffer() ? nullptr : userOffer.GetOffer();
    if (!offer || !offer->GetShopItem()) return nullptr;
    return RemoteAssetManager::GetAsset<OfferAssets>(offer->assetKey);
  }

  QUrl banner;
  QUrl dialog;
};

// The picture at the head of a group's dialog.
struct OfferGroupAssets {
  static std::shared_ptr<OfferGroupAssets> FromAsset(const Asset& asset) {
    if (!asset.data.contains("offer_group")) return nullptr;
    return std::make_shared<OfferGroupAssets>(OfferGroupAssets{asset.Picture(asset.data["offer_group"])});
  }

  QUrl offerGroup;
};
