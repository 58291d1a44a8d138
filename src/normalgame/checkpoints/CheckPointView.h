/*
 * Shows one checkpoint and forwards each requested look to the state object that implements it,
 * which in turn calls the animation service. OnCreated must have built the states before a
 * TurnStateTo call. The exit menu needs just Initialize and DeActiveObject; the transitions are
 * for CheckpointController.
 */
#pragma once

#include "app/resources/ResourceItem.h"
#include "normalgame/checkpoints/CheckpointStates.h"
#include "normalgame/model/CheckPoint.h"
#include "platform/ui/Label.h"

// One checkpoint on screen: its reward, its score, and whether it is reached.
class CheckPointView : public Component {
  Q_OBJECT
  TEMPLATED(CheckPointView)

 public:
  REF(ResourceItem, reward)
  REF(Label, scoreText)
  REF(CheckpointAnimationService, checkpointAnimationService)

  void Initialize(const CheckPoint& checkPoint);

  // Returns a Task because CheckpointController waits for this one before checking off a slot that
  // was jumped over.
  Task TurnStateToCurrent() { return currentState->TurnStateToCurrent(); }
  void TurnStateToNext() { nextState->TurnStateToNext(); }
  void TurnStateToPrevious() { previousState->TurnStateToPrevious(); }
  void TurnStateToCurrentImmediately() { currentState->TurnStateToCurrentImmediately(); }
  void TurnStateToNextImmediately() { nextState->TurnStateToNextImmediately(); }
  void TurnStateToPreviousImmediately() { previousState->TurnStateToPreviousImmediately(); }

  void DeActiveObject() { setVisible(false); }
  void DeActiveScoreObject() { scoreText->setVisible(false); }

 private:
  void OnCreated() override;

  std::unique_ptr<ICheckpointState> currentState;
  std::unique_ptr<ICheckpointState> nextState;
  std::unique_ptr<ICheckpointState> previousState;
};
