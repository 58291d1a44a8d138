/*
 * Keeps up to three checkpoint slots in step with the banked total. The constructor pairs
 * checkpoints with views and sets their looks without animation, then subscribes UpdateScore,
 * which publishes what is newly reached and animates the views. A slot is claimed for good once
 * its score is met, is next while the slot before it is unclaimed, and is otherwise current.
 */
#include "normalgame/checkpoints/CheckpointController.h"

#include "normalgame/play/NormalGameHandler.h"

CheckpointController::CheckpointController(const QList<CheckPointView*>& views,
                                           const std::vector<CheckPointPtr>& gameCheckPoints,
                                           NormalGameHandler& normalGameHandler, int startingTotal,
                                           CheckPointEventHandler& channel)
    : checkPointEventHandler(channel) {
  // The channel is shared, so the last game's checkpoints must go before this game publishes its
  // own.
  channel.ClearCheckpointValue();
  for (CheckPointView* view : views) view->DeActiveObject();
  const size_t room = std::min<size_t>(slotCount, views.size());
  for (const CheckPointPtr& checkPoint : gameCheckPoints) {
    // Missing checkpoints are skipped without using up a view, so the views fill from the first
    // with no gap.
    if (!checkPoint || checkPoints.size() == room) continue;
    CheckPointView* view = views[static_cast<qsizetype>(checkPoints.size())];
    view->Initialize(*checkPoint);
    if (checkPoint->score < 1) view->DeActiveScoreObject();
    checkPoints.push_back({checkPoint, view});
  }
  SetupImmediately(startingTotal);
  normalGameHandler.UpdateCheckpoint.Subscribe(this, &CheckpointController::UpdateScore);
  channel.OntutorialUpdateScore.Subscribe(this, &CheckpointController::UpdateScore);
}

void CheckpointController::SetupImmediately(int totalScore) {
  // Ascending order matters, since FollowsAnUnreachedOne reads the claim that this pass has just
  // made. With scores 1000, 5000 and 10000 and a total of 6000, the first two are claimed and the
  // third is current.
  for (size_t i = 0; i < checkPoints.size(); ++i) {
    Slot& slot = checkPoints[i];
    if (slot.hasClaimed) continue;
    if (totalScore >= slot.checkPoint->score) {
      slot.hasClaimed = true;
      Publish(i);
      slot.view->TurnStateToPreviousImmediately();
    } else if (FollowsAnUnreachedOne(i)) {
      slot.view->TurnStateToNextImmediately();
    } else {
      slot.view->TurnStateToCurrentImmediately();
      currentCheckPointIndex = i;
    }
  }
}

Task CheckpointController::UpdateScore(int totalScore) {
  // Published before any animation: the last bank's reply reads them straight away.
  for (size_t i = 0; i < checkPoints.size(); ++i)
    if (!checkPoints[i].hasClaimed && totalScore >= checkPoints[i].checkPoint->score) Publish(i);

  for (size_t i = 0; i < checkPoints.size(); ++i) {
    Slot& slot = checkPoints[i];
    if (slot.hasClaimed) continue;
    if (totalScore >= slot.checkPoint->score) {
      // Set before the wait below, so that another bank arriving meanwhile skips this slot.
      slot.hasClaimed = true;
      // A slot jumped over was not yet current, so it grows first, taking 1.7 s (1.2 wait, 0.5
      // scale). With scores 1000 and 5000, a total going from 0 to 6000 does this for the second
      // slot only.
      if (i != currentCheckPointIndex) co_await slot.view->TurnStateToCurrent();
      slot.view->TurnStateToPrevious();
    } else if (FollowsAnUnreachedOne(i)) {
      slot.view->TurnStateToNext();
    } else {
      slot.view->TurnStateToCurrent();
      currentCheckPointIndex = i;
    }
  }
}

void CheckpointController::Publish(size_t index) {
  // Each checkpoint keeps its slot's index, so reaching the first of three publishes it followed
  // by two nulls.
  activeCheckPoints[index] = checkPoints[index].checkPoint;
  checkPointEventHandler.ChangeCheckpointValue(activeCheckPoints);
}
