#pragma once

#include "app/link/RequestHandler.h"

// One card that has been turned over.
struct CollectionInfo {
  static CollectionInfo New(const SFSObject& data);

  int collectionSetId = 0;
  int amount = 0;
  // Paid out in collection currency instead of as a card of the set.
  bool duplicate = false;
};

// Turns unknown cards over, spends wild cards and cashes in full currency bars.
class CollectionHandler : public RequestHandler {
 public:
  struct Commands {
    static constexpr auto FlipCards = "FlipCards";
    static constexpr auto ConsumeWildCard = "ConsumeWildCard";
    static constexpr auto ConsumeCurrency = "ConsumeCurrency";
  };

  QString Name() const override { return "Collection"; }
  void Initialize() override;

  void FlipUnknownCards(int collectionId);
  void ConsumeWildCard(int collectionSetId);
  void ConsumeCurrency(int collectionId);

  // With the collection's id.
  Event<int, std::vector<CollectionInfo>> OnCardsFliped;
  // With the set's id and the number of wild cards spent on it.
  Event<int, int> OnWildCardConsumed;
  // Only when the collection's reward was paid: the collection's id, the list's id and how many times.
  Event<int, int, int> OnCurrencyConsumed;
  // After every reply to ConsumeCurrency, whatever it paid.
  Event<> ConsumeCurrencyAnswered;

 private:
  void CardsFliped(const SFSObject& response);
  void WildCardConsumed(const SFSObject& response);
  void CurrencyConsumed(const SFSObject& response);
};
