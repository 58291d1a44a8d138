#pragma once

#include "app/collections/CollectionType.h"

class User;

// What flips have added to a collection since its page last showed it. It is kept in the local data, which
// the caller saves.
struct PendingCardProgress {
  // Call before a flip is requested. The balances noted by an earlier flip stay.
  static void InitPreviousData(CollectionType type, const User& user);
  static void AddNewCard(CollectionType type, int collectionSetId);
  static std::optional<PendingCardProgress> Find(CollectionType type);
  static void Remove(CollectionType type);

  struct NewCards {
    int collectionSetId = 0;
    int count = 0;
  };

  std::vector<NewCards> newCards;
  int currencyBefore = 0;
};
