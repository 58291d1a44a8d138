/*
 * Shows what spending wild cards on one cover's set would do, sends the request and passes the
 * outcome to the cover. Initialize fills the dialog, OnShow starts listening to the button and to
 * the handler, and Convert locks the dialog until OnOnWildCardConsumed closes it.
 */
#include "progression/collections/WildCardConvertDialog.h"

#include "app/analytics/AnalyticManager.h"
#include "app/player/User.h"
#include "app/resources/ResourceItem.h"
#include "app/sound/SoundManager.h"
#include "platform/ui/DisplayText.h"
#include "progression/collections/CardProgress.h"
#include "progression/collections/CollectionHandler.h"

void WildCardConvertDialog::Show(CollectionCoverItem* cover) {
  DialogManager::Instance().ShowDialog<WildCardConvertDialog>(
      DialogShowOption::OnTop,
      cover->Bind([cover](WildCardConvertDialog* dialog) { dialog->Initialize(cover); }));
}

void WildCardConvertDialog::Initialize(CollectionCoverItem* cover) {
  itemToConvert = cover;
  const CollectionSetPtr set = cover->collectionSet;
  const CollectionPtr collection = set->GetCollection();
  const int cards = cover->OwnedCards();
  const int wildCards = Shared<User>().Item(collection->wildCardResourceId);

  cardProgress->SetValue(CardProgress::Fraction(cards, set->maxCount, 0.14));
  progressText->text = DisplayText::Count(cards, set->maxCount);
  nameText->text = set->name;
  wildCardIcon->source = ResourcePicture(collection->WildCardResource()->resourceType.value());
  wildCardAmountText->text = QString::number(wildCards);
  // No more is offered than the set lacks or the player owns. With 7 of 10 cards and 5 wild cards
  // the text says 3; with 2 wild cards it says 2.
  wildCardSpendText->text = QString("اضافه کردن <color=orange>%1</color> کارت ویژه به این ست")
                                .arg(std::min(set->maxCount - cards, wildCards));
  skin.emplace(collection->collectionType.value()).Load(set, [this](const CollectionAsset& asset) {
    iconImage->source = asset.icon;
  });
}

void WildCardConvertDialog::OnShow() {
  convertButton->Clicked.Subscribe(&whileShown, [this] { Convert(); });
  Shared<CollectionHandler>().OnWildCardConsumed.Subscribe(
      &whileShown, [this](int setId, int amount) { OnOnWildCardConsumed(setId, amount); });
}

void WildCardConvertDialog::Convert() {
  // Only the reply closes the dialog now: a second request would spend nothing, and the cover needs the
  // answer.
  convertButton->interactable = false;
  closeButton->interactable = false;
  keyBinded = false;
  Shared<CollectionHandler>().ConsumeWildCard(itemToConvert->collectionSet->id);
}

void WildCardConvertDialog::OnOnWildCardConsumed(int setId, int amount) {
  const CollectionSetPtr set = itemToConvert->collectionSet;
  // A reply for another set leaves this cover alone, but still closes the dialog.
  if (setId == set->id) {
    if (amount > 0) {
      itemToConvert->Report({"Buttons", "WildCardUsed"});
      // The amount is negated to record a cost: 3 spent cards are reported as -3.
      AnalyticManager::ResourceEvent(ResourceListItem::New(set->GetCollection()->wildCardResourceId, -amount),
                                     "Collection", "Exchange");
      if (itemToConvert->IsOwned()) itemToConvert->Report({"SetCompletion"});
      SoundManager::PlaySingleClip("card_flip");
    }
    // This runs for an amount of 0 too, so the cover learns that nothing was spent.
    itemToConvert->IncrementProgress(amount);
  }
  Close();
}
