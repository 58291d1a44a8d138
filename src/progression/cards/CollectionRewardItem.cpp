/*
 * Fills a card from its set: the texts at once, the cover when its asset arrives, the new mark
 * after a short wait. Initialize must come before ShowDuplicate, which reads the stored `info`.
 */
#include "progression/cards/CollectionRewardItem.h"

#include "app/collections/CollectionAsset.h"
#include "app/collections/CollectionManager.h"
#include "app/content/RemoteAssetManager.h"
#include "app/player/User.h"
#include "app/resources/ResourceItem.h"
#include "platform/runtime/Wait.h"

void CollectionRewardItem::Initialize(const CollectionInfo& card) {
  info = card;
  const CollectionSet& set =
      Require(CollectionManager::GetCollectionSet(card.collectionSetId), "the card's set");
  const auto currency = Require(set.GetCollection(), "the set's collection").CurrencyResource()->resourceType;
  // A currency without a resource type leaves the duplicate picture as it was.
  if (currency) duplicateImage->source = ResourcePicture(*currency);
  duplicateText->text = QString("x %1").arg(set.currencyValue);
  nameText->text = set.name;

  newObject->setVisible(false);
  // The mark is for a first copy, when the player owns exactly 1; at 2 it stays hidden.
  if (Shared<User>().Item(set.resourceId) == 1) ShowNew();
  RemoteAssetManager::LoadAsset<CollectionAsset>(
      this, set.RemoteAssetKey(),
      [this](const std::shared_ptr<CollectionAsset>& cover) { iconImage->source = cover->icon; });
}

Task CollectionRewardItem::ShowNew() {
  co_await Wait(0.4);
  newObject->setVisible(true);
}

void CollectionRewardItem::ShowDuplicate() {
  if (!info.duplicate) return;
  rewardHolder->setVisible(false);
  duplicateHolder->setVisible(true);
}
