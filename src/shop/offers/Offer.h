#pragma once

#include "app/shop/ShopItemData.h"
#include "foundation/channels/DataAssetValue.h"
#include "platform/content/Asset.h"

struct Offer;
struct OfferGroup;
using OfferPtr = std::shared_ptr<Offer>;
using OfferGroupPtr = std::shared_ptr<const OfferGroup>;

// Links an offer to the shop item that it sells.
struct OfferItem {
  static OfferItem New(const SFSObject& data);

  int id = 0;
  int offerId = 0;
  int shopItemId = 0;
};

// A sale of one shop item for a limited time.
struct Offer {
  static OfferPtr New(const SFSObject& data);

  // -1 and none for an offer that sells nothing.
  int ShopItemId() const;
  ShopItemDataPtr GetShopItem() const;
  void LoadAsset();

  int id = 0;
  QString name;
  // From the moment that a player is given it.
  Millis duration{};
  QString assetKey;
  // Its pictures, after LoadAsset.
  AssetPtr assets;
};

// Offers that are shown together in one dialog.
struct OfferGroup {
  static OfferGroupPtr New(const SFSObject& data);

  std::vector<int> GetIntOfferIds() const { return offerIds.Ints(); }

  int id = 0;
  QString name;
  SFSArray offerIds;
  QString assetId;
};

using DataAssetOfferGroup = DataAssetValue<std::vector<OfferGroupPtr>>;

// An offer, or a group of offers, that the player holds.
struct UserOffer {
  static UserOffer New(const SFSObject& data);

  OfferPtr GetOffer() const;
  OfferGroupPtr GetOfferGroup() const;
  bool IsGroupOffer() const { return offerGroupId.has_value(); }
  // In seconds. Without a known offer there is no time left.
  double RemainingTime() const;
  bool Expired() const { return !GetOffer() || RemainingTime() < 0; }

  int id = 0;
  std::optional<int> offerId;
  std::optional<int> offerGroupId;
  Moment created;
};
