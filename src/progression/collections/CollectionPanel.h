#pragma once

#include "app/resources/ResourceItem.h"
#include "app/resources/UserResourceItem.h"
#include "platform/ui/ScrollView.h"
#include "progression/collections/CollectionCoverItem.h"
#include "progression/collections/PendingCardProgress.h"

// One tab of the collection page: a collection's covers, under its currency bar and wild cards.
class CollectionPanel : public Component {
  Q_OBJECT
  TEMPLATED(CollectionPanel)

 public:
  REF(QQmlComponent, coverItemTemplate)
  REF(ScrollView, contentScroll)
  REF(Slider, duplicateProgress)
  REF(Label, duplicateProgressText)
  REF(Picture, duplicateCardIcon)
  REF(Label, cardCountProgressText)
  // What a full bar pays: a wild card, or once every set is complete the collection's reward.
  REF(QQuickItem, rewardHolder)
  REF(Picture, wildCardIcon)
  REF(ResourceItem, resourceItem)
  REF(UserResourceItem, wildCardResourceItem)
  REF(Button, wildCardButton)
  REF(Button, backButton)
  REF(QQuickItem, setCompleteObject)
  REF(Animator, animator)
  // False when the server has no such collection.
  STATE(bool, hasCollection, false)
  // The covers offer to take wild cards.
  STATE(bool, modeConverted, false)
  // How long a playback waits for the collection's reward before it gives up until the next visit.
  VALUE(double, rewardWaitLimit, 10)
  // The space above each row of covers, where the list's top edge may rest.
  VALUE(double, rowGap, 32)

  void Initialize(CollectionType type);
  void CheckUnlockCovers();
  bool CompletedAllSets() const;

  void ConvertMode();
  void BacktoNormal();

  // Plays the progress that the player has not seen yet, unless a playback is already under way.
  void TranstionPendings();
  bool IsPlaying() const { return playback.IsRunning(); }
  Task CompleteScroll(double duration, double delay);
  void SnapTo(const QQuickItem* target);

  Event<CollectionPanel*, bool> ModeChanged;
  Event<> ProgressEnded;

 private:
  void OnDestroyed() override { OnDisableCollectionPanel(); }

  void MakeCovers();
  void OnDisableCollectionPanel();
  void ShowHeaderStates();
  void OfferWildCards(CollectionCoverItem* cover);
  void OnResourceChanged(ResourceType type, const std::optional<UserResource>& before,
                         const UserResource& now);
  void OnCurrencyConsumed(int collectionId, int resourceListId, int amount);

  Task PlayBack(PendingCardProgress progress);
  Task CashIn(int from, int speed);
  Task TopProgress(int from, int to, int speed);
  void ShowCurrency(double value);
  int Currency() const;
  int WildCards() const;

  CollectionType collectionType = CollectionType::dice;
  CollectionPtr collection;
  std::vector<Ref<CollectionCoverItem>> allCoverList;
  // Those shown and counted: all but the special sets that the player lacks.
  std::vector<Ref<CollectionCoverItem>> coverList;
  Task playback;
  bool isScrolling = false;
  // The reward that the last cash-in asked for has not come.
  bool rewardMissing = false;
  ResourceListPtr receivedRewards;
};
