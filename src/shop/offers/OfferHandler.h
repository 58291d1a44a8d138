#pragma once

#include "shop/offers/Offer.h"
#include "shop/purchases/VerifyingHandler.h"

// Tells which offers the player holds, and verifies their sales.
class OfferHandler : public VerifyingHandler {
 public:
  struct Commands : VerifyingHandler::Commands {
    static constexpr auto GetUserOffers = "GetUserOffers";
    static constexpr auto RemoveOfferGroup = "RemoveOfferGroup";
  };

  // Sent in place of a store token for what costs nothing.
  static constexpr auto freeToken = "free_offer";

  QString Name() const override { return "Offer"; }
  void Initialize() override;

  void GetUserOffers();
  void RemoveOfferGroup(int userOfferId);
  void Verify(const UserOffer& userOffer, int shopItemId, const QString& token);

  Event<std::vector<UserOffer>> UserOffersReceive;

 private:
  void UserOffersReceived(const SFSObject& reply);
};
