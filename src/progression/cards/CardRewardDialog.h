#pragma once

#include "app/dialogs/DialogManager.h"
#include "progression/cards/CardRewardDialogAnimation.h"
#include "progression/cards/CollectionRewardItem.h"

// Turns the player's unknown cards over, one collection's pack after another.
class CardRewardDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(CardRewardDialog)

 public:
  // The last one is for a pack that holds more cards than the others can show.
  REFS(QQuickItem, cardHolders)
  REF(QQuickItem, closeObject)
  // The name of a pack's template.
  VALUE(QString, defaultResourceItem, {})
  REF(QQuickItem, initialSpawnHolder)
  REF(CardRewardDialogAnimation, animationHandler)
  // Lets the template centre the holders that will be filled.
  STATE(int, holdersInUse, 0)

  // Takes over the packs that came out of a chest.
  void Initialize(const QList<Ref<ResourceItem>>& packs, ResourceType chest);
  void Initialize(const std::vector<int>& collectionIds);

 private:
  void OnShow() override;
  void OnClose() override;

  void Skip();
  // The one to use depends on whether the player has tapped.
  double Seconds(double patient, double hurried) const { return skip ? hurried : patient; }
  CollectionPtr CurrentCollection() const;

  Routine FirstFlip();
  Routine NextCardIE();
  void Flip();
  void OnCardsFliped(int collectionId, const std::vector<CollectionInfo>& cards);
  Routine ShowCards(std::vector<CollectionInfo> cards, bool packHasMore);
  void Deal(const CollectionInfo& card, QQuickItem* holder);
  void MovePackToLastHolder();
  void OnResourceChanged(ResourceType type, const std::optional<UserResource>& before,
                         const UserResource& now);

  // The packs that are left; the first is the one being turned over.
  QList<Ref<ResourceItem>> items;
  int gainedCards = 0;
  QList<Ref<CollectionRewardItem>> collectionRewards;
  SkippableTweens tweens;
  bool skip = false;
  std::optional<ResourceType> sourceChest;
};
