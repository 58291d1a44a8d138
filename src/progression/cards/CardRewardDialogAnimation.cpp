/*
 * Lays the packs out rightwards from the holder's centre, at 0, 300 and 600 with the default
 * spacing, using tweens that CompleteTweens can finish early.
 */
#include "progression/cards/CardRewardDialogAnimation.h"

#include "platform/runtime/Space.h"

void CardRewardDialogAnimation::MoveCardsToPlace(const QList<Ref<ResourceItem>>& packs, double seconds) {
  QPointF place = Space::Center(spawnHolder);
  for (ResourceItem* pack : packs) {
    ReparentInPlace(pack, spawnHolder);
    pack->setScale(1);
    tweens.MoveCenter(pack, place, seconds);
    place.rx() += spacing;
  }
}
