/*
 * Shows one collection set against the player's cards and level, and follows which set is worn.
 * Initialize has to come first, because nearly everything here reads collectionSet. The shown
 * count can run apart from the player's real one while wild cards are added or new cards are
 * played back. Both paths go through CheckUnlock before they celebrate, and it reads the player's
 * data again.
 */
#include "progression/collections/CollectionCoverItem.h"

#include "app/analytics/AnalyticManager.h"
#include "app/player/User.h"
#include "app/player/UserHandler.h"
#include "app/sound/SoundManager.h"
#include "platform/runtime/Tweens.h"
#include "platform/ui/DisplayText.h"
#include "progression/collections/CardProgress.h"

void CollectionCoverItem::OnCreated() {
  selectButton->Clicked.Subscribe(this, &CollectionCoverItem::OnClick);
  convertButton->Clicked.Subscribe(this, &CollectionCoverItem::ConvertionClicked);
}

void CollectionCoverItem::Initialize(CollectionSetPtr set) {
  collectionSet = std::move(set);
  nameText->text = collectionSet->name;
  minLevelText->text = QString("سطح %1").arg(collectionSet->unlockLevelId);
  special = collectionSet->IsSpecial();
  SetConvertEnable(false);
  // Type() reads collectionSet, so the loader can only be built once the set is stored.
  skin.emplace(Type()).Load(collectionSet,
                            [this](const CollectionAsset& asset) { iconImage->source = asset.icon; });
  CheckUnlock();

  if (const CollectionSetPtr worn = Shared<User>().profile->GetCollection(Type()))
    OnCoverChanged(worn->collectionId, worn->id);
  // Also while hidden: the reply may come after the player has turned to another page.
  auto& equipped = Shared<UserHandler>().OnCollectionEquiped;
  // The first listener updates the selection, the second only reports. The direct call above
  // reaches just the first, so showing the worn set at start is not reported as equipping it.
  equipped.Subscribe(this, &CollectionCoverItem::OnCoverChanged);
  equipped.Subscribe(this, &CollectionCoverItem::OnCollectionEquiped);
}

int CollectionCoverItem::OwnedCards() const { return Shared<User>().Item(collectionSet->resourceId); }

bool CollectionCoverItem::IsBelowMinLevel() const {
  return Shared<User>().profile->level->id < collectionSet->unlockLevelId;
}

bool CollectionCoverItem::CanUseWildCard() const { return !IsBelowMinLevel() && !IsOwned(); }

bool CollectionCoverItem::CheckUnlock() {
  currentValue = OwnedCards();
  SetProgress(currentValue);
  complete = IsOwned();
  // A complete set is not marked as locked even if its level lies above the player's, and neither
  // is a special one.
  belowMinLevel = !complete && !special && IsBelowMinLevel();
  // Brings out a special set, which the panel creates hidden, as soon as it is complete.
  if (complete) setVisible(true);
  return complete;
}

void CollectionCoverItem::SetProgress(int value) {
  // With a maxCount of 20, 2 cards fill 0.15 of the bar instead of 0.1, and 0 cards leave it
  // empty.
  cardProgress->SetValue(CardProgress::Fraction(value, collectionSet->maxCount, 0.15));
  progressText->text = DisplayText::Count(value, collectionSet->maxCount);
}

void CollectionCoverItem::IncrementProgress(int amount) {
  currentValue = std::clamp(currentValue + amount, 0, collectionSet->maxCount);
  SetProgress(currentValue);
  ProgressUpdated.Raise();
  // A full bar is not enough to celebrate: CheckUnlock sets the count back to the player's own
  // cards and decides by them.
  if (currentValue == collectionSet->maxCount && CheckUnlock()) animator->SetTrigger("Celebrate");
}

Task CollectionCoverItem::Transtion(int delta, double duration) {
  const int owned = OwnedCards();
  const auto show = [this](double value) {
    // Holds back the finished look on each step, even when the player already owns the whole set.
    complete = false;
    cardProgress->SetValue(CardProgress::Fraction(value, collectionSet->maxCount, 0.14));
    progressText->text = DisplayText::Count(static_cast<int>(value), collectionSet->maxCount);
  };
  // The new cards are already in the player's count, so the bar starts below it: 12 owned with a
  // delta of 5 runs from 7 to 12. A delta above the count starts at 0.
  const int before = std::max(0, owned - delta);
  show(before);
  co_await Tweens::Value(this, before, owned, duration, show).Ease(QEasingCurve::Linear);

  if (!CheckUnlock()) co_return;
  Report({"SetCompletion"});
  SoundManager::PlaySingleClip("bonus");
  animator->SetTrigger("Celebrate");
}

void CollectionCoverItem::Report(const QStringList& parts) const {
  AnalyticManager::DesignEvent(QStringList{"Collection"} + parts +
                               QStringList{NameOf(Type()), QString::number(collectionSet->id)});
}

void CollectionCoverItem::OnCoverChanged(int collectionId, int setId) {
  // The event reaches covers of other collections too, and wearing a cup must not deselect the
  // dice.
  if (collectionId != collectionSet->collectionId) return;
  Shared<User>().profile->SetCollection(Type(), setId);
  selected = setId == collectionSet->id;
  Tweens::Scale(this, frameTransform, selected ? 0.9 : 1, 0.2);
}

void CollectionCoverItem::OnCollectionEquiped(int, int setId) {
  if (setId == collectionSet->id) Report({"Buttons", "SetEquiped"});
}
