/*
 * Keeps, in the local data, one entry per collection type with the cards that flips have added and
 * the balances held before the first of them. InitPreviousData opens an entry, AddNewCard counts
 * into it, Find turns it into a PendingCardProgress, and Remove drops it so that the next flip
 * starts afresh. Both writers end by putting the whole record back through Store.
 */
#include "progression/collections/PendingCardProgress.h"

#include "app/collections/CollectionManager.h"
#include "app/localdata/LocalData.h"
#include "app/player/User.h"

namespace {

constexpr auto cardsKey = "collection";
constexpr auto wildCardsKey = "wild_card";
constexpr auto currencyKey = "duplicate_currency_card";

SFSObject Record() { return LocalData::Map().GetSFSObject(CollectionManager::previousCollectionKey); }

void Store(const SFSObject& record) {
  LocalData::Map().PutSFSObject(CollectionManager::previousCollectionKey, record);
}

}  // namespace

void PendingCardProgress::InitPreviousData(CollectionType type, const User& user) {
  const CollectionPtr collection = CollectionManager::GetCollectionByType(type);
  if (!collection) return;
  SFSObject entry = Record().GetSFSObject(NameOf(type));
  // Only a missing key is filled. If the currency is 40 at the first flip and 55 at the second,
  // the entry still says 40.
  if (!entry.ContainsKey(cardsKey)) entry.PutSFSObject(cardsKey, {});
  if (!entry.ContainsKey(wildCardsKey)) entry.PutInt(wildCardsKey, user.Item(collection->wildCardResourceId));
  if (!entry.ContainsKey(currencyKey)) entry.PutInt(currencyKey, user.Item(collection->currencyResourceId));
  Store(Record().PutSFSObject(NameOf(type), entry));
}

void PendingCardProgress::AddNewCard(CollectionType type, int collectionSetId) {
  const QString setKey = QString::number(collectionSetId);
  SFSObject entry = Record().GetSFSObject(NameOf(type));
  SFSObject cards = entry.GetSFSObject(cardsKey);
  // Two flips for set 7 give a count of 2 under the key "7".
  cards.PutInt(setKey, cards.GetInt(setKey) + 1);
  Store(Record().PutSFSObject(NameOf(type), entry.PutSFSObject(cardsKey, cards)));
}

std::optional<PendingCardProgress> PendingCardProgress::Find(CollectionType type) {
  const auto entry = Record().FindSFSObject(NameOf(type));
  if (!entry) return std::nullopt;
  PendingCardProgress progress;
  progress.currencyBefore = entry->GetInt(currencyKey);
  const SFSObject cards = entry->GetSFSObject(cardsKey);
  for (const QString& setKey : cards.GetKeys())
    progress.newCards.push_back({setKey.toInt(), cards.GetInt(setKey)});
  return progress;
}

void PendingCardProgress::Remove(CollectionType type) {
  SFSObject record = Record();
  record.RemoveElement(NameOf(type));
  Store(record);
}
