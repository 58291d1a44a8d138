/*
 * Reads a banner's picture and title from an asset, giving null if it has no banner entry, and
 * ties the banner's click to an action.
 */
#include "app/webplatform/banner/QuvestoBannerManager.h"

std::shared_ptr<QuvestoBannerAsset> QuvestoBannerAsset::FromAsset(const Asset& asset) {
  if (!asset.data.contains("banner")) return nullptr;
  return std::make_shared<QuvestoBannerAsset>(
      QuvestoBannerAsset{asset.Picture(asset.data["banner"]), asset.data["title"].toString()});
}

void QuvestoBannerManager::Init(const QString& price, const std::function<void()>& onClickAction) {
  UpdateQuvestoCoin(price);
  // Removes the action of an earlier Init, so one click runs only the latest.
  quvestoBanner->Clicked.Unsubscribe(this);
  quvestoBanner->Clicked.Subscribe(this, onClickAction);
}
