#pragma once

#include "shop/offers/Offer.h"

// The server's catalogue of offers. A lookup of what it lacks is logged and gives none.
class OfferManager {
 public:
  // Also queues the download of their pictures. What the payload leaves out stays as it was.
  static void Initialize(const SFSObject& userData);

  static std::vector<OfferItem> OfferItems();
  static std::vector<OfferPtr> Offers();
  static std::vector<OfferGroupPtr> OfferGroups();

  static OfferPtr GetOfferById(int id);
  static OfferGroupPtr GetOfferGroupById(int id);
  // -1 for none.
  static int GetShopItemId(int offerId);
  static ShopItemDataPtr GetShopItem(int shopItemId);

  // The group offer whose dialog was opened last.
  static void InitializeUserOfferGroup(const UserOffer& userOffer);
  static std::optional<UserOffer> UserOfferGroup();
};
