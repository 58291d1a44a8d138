/*
 * Sends the offer commands and turns the reply to GetUserOffers into an event. Each request keeps
 * the same order: CreateCommand, then the fields in sFSObject, then Send.
 */
#include "shop/offers/OfferHandler.h"

void OfferHandler::Initialize() {
  VerifyingHandler::Initialize();
  AddReader(Commands::GetUserOffers, &OfferHandler::UserOffersReceived);
}

void OfferHandler::GetUserOffers() {
  CreateCommand(Commands::GetUserOffers);
  Send();
}

void OfferHandler::RemoveOfferGroup(int userOfferId) {
  CreateCommand(Commands::RemoveOfferGroup);
  sFSObject.PutInt("user_offer_id", userOfferId);
  Send();
}

void OfferHandler::Verify(const UserOffer& userOffer, int shopItemId, const QString& token) {
  CreateCommand(Commands::Verify);
  // Sent only for a group offer; for a single offer the field is absent rather than zero.
  if (userOffer.offerGroupId) sFSObject.PutInt("offer_group_id", *userOffer.offerGroupId);
  sFSObject.PutInt("user_offer_id", userOffer.id)
      .PutUtfString("token", token)
      .PutInt("shop_item_id", shopItemId);
  Send();
}

void OfferHandler::UserOffersReceived(const SFSObject& reply) {
  // Without a listener the reply is dropped before its offers are parsed.
  if (UserOffersReceive.HasSubscribers())
    UserOffersReceive.Raise(reply.GetSFSArray("offers").Map(&UserOffer::New));
}
