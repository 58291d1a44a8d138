/*
 * Sends the card requests, each with a single id, and hands the replies on as events. Nothing is
 * returned to the caller, so whoever needs a result has to subscribe before sending.
 */
#include "progression/collections/CollectionHandler.h"

CollectionInfo CollectionInfo::New(const SFSObject& data) {
  // Only the presence of "duplicate" counts; its value is not read.
  return {.collectionSetId = data.GetInt("collection_set_id"),
          .amount = data.GetInt("amount"),
          .duplicate = data.ContainsKey("duplicate")};
}

void CollectionHandler::Initialize() {
  RequestHandler::Initialize();
  AddReader(Commands::FlipCards, &CollectionHandler::CardsFliped);
  AddReader(Commands::ConsumeWildCard, &CollectionHandler::WildCardConsumed);
  AddReader(Commands::ConsumeCurrency, &CollectionHandler::CurrencyConsumed);
}

void CollectionHandler::FlipUnknownCards(int collectionId) {
  CreateCommand(Commands::FlipCards);
  sFSObject.PutInt("collection_id", collectionId);
  Send();
}

void CollectionHandler::ConsumeWildCard(int collectionSetId) {
  CreateCommand(Commands::ConsumeWildCard);
  sFSObject.PutInt("collection_set_id", collectionSetId);
  Send();
}

void CollectionHandler::ConsumeCurrency(int collectionId) {
  CreateCommand(Commands::ConsumeCurrency);
  sFSObject.PutInt("collection_id", collectionId);
  Send();
}

void CollectionHandler::CardsFliped(const SFSObject& response) {
  OnCardsFliped.Raise(response.GetInt("collection_id"),
                      response.GetSFSArray("collections").Map(&CollectionInfo::New));
}

void CollectionHandler::WildCardConsumed(const SFSObject& response) {
  OnWildCardConsumed.Raise(response.GetInt("collection_set_id"), response.GetInt("amount"));
}

void CollectionHandler::CurrencyConsumed(const SFSObject& response) {
  // The reward goes out before the answer. CollectionPanel relies on this order: its
  // receivedRewards is filled by the time CashIn learns that the reply has come.
  if (response.ContainsKey("reward")) {
    OnCurrencyConsumed.Raise(response.GetInt("collection_id"), response.GetInt("resource_list_id"),
                             response.GetInt("amount"));
  }
  // Raised without a reward too, so that a caller waiting for the reply can go on.
  ConsumeCurrencyAnswered.Raise();
}
