/*
 * Fills one checkpoint's view and builds the three state objects that drive its animation service.
 */
#include "normalgame/checkpoints/CheckPointView.h"

void CheckPointView::OnCreated() {
  // The states keep a reference to the service, so the template must have bound it by now.
  currentState = std::make_unique<CurrentStateCheckpoint>(*checkpointAnimationService);
  nextState = std::make_unique<NextStateCheckpoint>(*checkpointAnimationService);
  previousState = std::make_unique<PreviousStateCheckpoint>(*checkpointAnimationService);
}

void CheckPointView::Initialize(const CheckPoint& checkPoint) {
  const auto& items = checkPoint.resourceList->resourceItems;
  setVisible(true);
  // Only the first item is drawn; an empty reward hides the icon instead.
  reward->setVisible(!items.empty());
  if (!items.empty()) reward->Initialize(items.front(), false);
  scoreText->text = QString::number(checkPoint.score);
}
