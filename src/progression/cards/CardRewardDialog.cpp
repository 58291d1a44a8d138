/*
 * Works through a queue of packs whose first entry is the current one. FirstFlip lays out the row,
 * and Flip asks for the cards; the reply passes through OnCardsFliped to ShowCards, which deals
 * them. ShowCards then shows the close object, or starts NextCardIE to drop the first pack and
 * flip the next. An Initialize must have filled the queue before FirstFlip runs. A press sets
 * `skip`, which shortens the later waits that go through Seconds.
 */
#include "progression/cards/CardRewardDialog.h"

#include "app/analytics/AnalyticManager.h"
#include "app/collections/CollectionManager.h"
#include "app/localdata/LocalData.h"
#include "app/player/User.h"
#include "app/sound/SoundManager.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Templates.h"
#include "platform/runtime/Wait.h"
#include "progression/collections/PendingCardProgress.h"

namespace {

constexpr size_t mostCardsDealt = 8;

void ShowOwnedCount(ResourceItem* pack, int resourceId) {
  pack->Initialize(ResourceListItem::New(resourceId, Shared<User>().Item(resourceId)));
}

}  // namespace

void CardRewardDialog::Initialize(const QList<Ref<ResourceItem>>& packs, ResourceType chest) {
  items = packs;
  // Set only for packs out of a chest; without it OnResourceChanged reports nothing.
  sourceChest = chest;
  for (ResourceItem* pack : packs) ReparentInPlace(pack, initialSpawnHolder);
}

void CardRewardDialog::Initialize(const std::vector<int>& collectionIds) {
  for (const int id : collectionIds) {
    const int unknownCard =
        Require(CollectionManager::GetCollectionById(id), "the collection").unknownCardResourceId;
    // A chest ahead in the queue may have had these cards turned over with its own.
    if (Shared<User>().Item(unknownCard) <= 0) continue;
    auto* pack = Instantiate<ResourceItem>(Templates::Get(defaultResourceItem), initialSpawnHolder);
    ShowOwnedCount(pack, unknownCard);
    items.append(pack);
  }
  // The steps after this read items.first(), so an empty queue must not go on.
  if (items.isEmpty()) return Close();

  // Centres the row: three packs at spacing 300 span 600, so the first sits 300 left of the
  // holder's centre.
  const double rowWidth = animationHandler->spacing * static_cast<double>(items.size() - 1);
  QPointF place = Space::Center(initialSpawnHolder) - QPointF(rowWidth / 2, 0);
  for (ResourceItem* pack : items) {
    Space::SetCenter(pack, place);
    place.rx() += animationHandler->spacing;
  }
}

void CardRewardDialog::OnShow() {
  Shared<User>().ResourceChanged.Subscribe(this, &CardRewardDialog::OnResourceChanged);
  // Not for a press that a message over the cards takes.
  Input::PointerPressed.Subscribe(this, [this](QPointF place) {
    if (PointerArea::Lands(place, this)) Skip();
  });
  FirstFlip();
}

void CardRewardDialog::OnClose() { DropAll(); }

// A wait already under way keeps its length, since Seconds is read when the wait starts.
void CardRewardDialog::Skip() {
  skip = true;
  tweens.CompleteAll();
  animationHandler->CompleteTweens();
}

CollectionPtr CardRewardDialog::CurrentCollection() const {
  return CollectionManager::GetCollectionByUnknownResourceId(items.first()->resourceData->resourceId);
}

Routine CardRewardDialog::FirstFlip() {
  co_await Wait(Seconds(0.5, 0));
  animationHandler->MoveCardsToPlace(items, Seconds(0.45, 0));
  for (ResourceItem* pack : items) ShowOwnedCount(pack, pack->resourceData->resourceId);
  co_await Wait(Seconds(1, 0.1));
  Flip();
}

Routine CardRewardDialog::NextCardIE() {
  // Emptying the list also makes Deal start again from the first holder, as the list's size picks
  // the holder.
  for (CollectionRewardItem* card : std::exchange(collectionRewards, {})) Destroy(card);
  Destroy(items.takeFirst());
  animationHandler->MoveCardsToPlace(items, 1);
  co_await Wait(2);
  Flip();
}

void CardRewardDialog::Flip() {
  const CollectionPtr collection = CurrentCollection();
  // Read before the request, because Deal counts down from it on the pack.
  gainedCards = Shared<User>().Item(collection->unknownCardResourceId);
  PendingCardProgress::InitPreviousData(collection->collectionType.value(), Shared<User>());
  // Subscribed before the request goes out, and for one reply only, so each pack subscribes anew.
  Shared<CollectionHandler>().OnCardsFliped.SubscribeOnce(this, &CardRewardDialog::OnCardsFliped);
  Shared<CollectionHandler>().FlipUnknownCards(collection->id);
}

void CardRewardDialog::OnCardsFliped(int, const std::vector<CollectionInfo>& cards) {
  std::vector<CollectionInfo> dealt = cards;
  // Ten cards are cut to eight, and packHasMore becomes true; exactly eight leave it false.
  dealt.resize(std::min(cards.size(), mostCardsDealt));
  // Recorded at once, since the player may leave while they are being dealt.
  for (const CollectionInfo& card : dealt) {
    if (!card.duplicate)
      PendingCardProgress::AddNewCard(CurrentCollection()->collectionType.value(), card.collectionSetId);
  }
  LocalData::Save();
  ShowCards(dealt, cards.size() > mostCardsDealt);
}

Routine CardRewardDialog::ShowCards(std::vector<CollectionInfo> cards, bool packHasMore) {
  // Ten cards in the pack use nine holders: eight for cards and one for the pack itself.
  holdersInUse = static_cast<int>(cards.size()) + (packHasMore ? 1 : 0);
  for (const CollectionInfo& card : cards) {
    Deal(card, cardHolders.at(collectionRewards.size()));
    co_await Wait(Seconds(0.3, 0));
  }
  if (packHasMore) {
    MovePackToLastHolder();
  } else {
    items.first()->setVisible(false);
  }

  co_await Wait(Seconds(1.5, 0));
  for (CollectionRewardItem* card : collectionRewards) card->ShowDuplicate();
  // The last pack stays in the queue, so CurrentCollection still works for a resource change that
  // comes later.
  if (items.size() == 1) {
    closeObject->setVisible(true);
    co_return;
  }
  co_await Wait(Seconds(1, 0.85));
  NextCardIE();
}

// The card starts at the pack's centre with scale 0 and is full size halfway through its flight.
void CardRewardDialog::Deal(const CollectionInfo& card, QQuickItem* holder) {
  auto* dealt = Instantiate<CollectionRewardItem>(holder);
  collectionRewards.append(dealt);
  dealt->Initialize(card);
  Space::SetCenter(dealt, Space::Center(items.first()));
  dealt->setScale(0);
  const double seconds = Seconds(0.4, 0);
  tweens.MoveCenter(dealt, Space::Center(holder), seconds);
  tweens.Scale(dealt, 1, seconds / 2).Ease(QEasingCurve::InOutQuad);
  // A pack of 5 shows 4 once the first card leaves it.
  items.first()->OverideValue(--gainedCards);
  if (!skip) SoundManager::PlaySingleClip("card_flip");
}

void CardRewardDialog::MovePackToLastHolder() {
  const QPointF target = Space::Center(cardHolders.at(mostCardsDealt));
  // Each step blends from where the pack is now, not from where it began: at share 0.1 a gap of
  // 100 shrinks to 90, and at 1 the pack is on the target. This tween is not in `tweens`, so Skip
  // does not hurry it.
  Tweens::Value(this, 0.1, 1, 0.3, [pack = items.first(), target](double share) {
    if (pack) Space::SetCenter(pack, Space::Center(pack) * (1 - share) + target * share);
  });
}

void CardRewardDialog::OnResourceChanged(ResourceType type, const std::optional<UserResource>& before,
                                         const UserResource& now) {
  if (!sourceChest || now.resourceId != CurrentCollection()->currencyResourceId) return;
  // From 40 to 55 the gain is 15; with no earlier entry the whole value counts as gain.
  const int gain = now.value - (before ? before->value : 0);
  AnalyticManager::ResourceEvent(ResourceListItem::New(type, gain), "Collection", NameOf(*sourceChest));
}
