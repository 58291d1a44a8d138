#pragma once

#include "app/collections/Collection.h"
#include "dice/board/SkinLoader.h"
#include "platform/runtime/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"

// One set on the collection page: its picture, its progress and whether it is worn.
class CollectionCoverItem : public Component {
  Q_OBJECT
  TEMPLATED(CollectionCoverItem)

 public:
  REF(Picture, iconImage)
  REF(QQuickItem, frameTransform)
  REF(Slider, cardProgress)
  REF(Label, progressText)
  REF(Label, nameText)
  REF(Label, minLevelText)
  REF(Button, selectButton)
  REF(Button, convertButton)
  REF(Animator, animator)
  STATE(bool, complete, false)
  STATE(bool, special, false)
  STATE(bool, belowMinLevel, false)
  STATE(bool, selected, false)

  void Initialize(CollectionSetPtr set);
  bool IsOwned() const { return OwnedCards() >= collectionSet->maxCount; }
  int OwnedCards() const;
  bool CanUseWildCard() const;

  // Shows the player's cards and level as they are now, and tells whether the set is complete.
  bool CheckUnlock();
  void SetProgress(int value);
  void IncrementProgress(int amount);
  void SetConvertEnable(bool enabled) { convertButton->interactable = enabled; }
  // Fills the bar with the last `delta` cards. Transtion and its routine TranstionIE in one: a Task runs as
  // its own routine.
  Task Transtion(int delta, double duration);

  // Sends the design event "Collection", `parts`, the set's type and its id.
  void Report(const QStringList& parts) const;

  CollectionSetPtr collectionSet;

  Event<CollectionCoverItem*> Clicked;
  Event<CollectionCoverItem*> ConvertClicked;
  // Wild cards have been added.
  Event<> ProgressUpdated;

 private:
  void OnCreated() override;
  void OnClick() { Clicked.Raise(this); }
  void ConvertionClicked() { ConvertClicked.Raise(this); }

  void OnCoverChanged(int collectionId, int setId);
  void OnCollectionEquiped(int collectionId, int setId);
  bool IsBelowMinLevel() const;
  CollectionType Type() const { return collectionSet->GetCollectionType().value(); }

  std::optional<SkinLoader> skin;
  int currentValue = 0;
};
