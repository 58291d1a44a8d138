#pragma once

#include "app/resources/ResourceItem.h"
#include "progression/TapToSkip.h"

// The row in which the packs of unknown cards wait for their turn.
class CardRewardDialogAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The head of the row.
  REF(QQuickItem, spawnHolder)
  VALUE(double, spacing, 300)

  void MoveCardsToPlace(const QList<Ref<ResourceItem>>& packs, double seconds);
  void CompleteTweens() { tweens.CompleteAll(); }

 private:
  SkippableTweens tweens;
};
