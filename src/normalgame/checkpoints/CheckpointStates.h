/*
 * Maps each look of a checkpoint to the animation service call that brings it about. The base
 * class gives every transition an empty body and each state overrides just the animated and the
 * immediate form of its own, so asking a state for another's transition does nothing.
 * CheckPointView holds one of each and picks by the look wanted.
 */
#pragma once

#include "normalgame/checkpoints/CheckpointAnimationService.h"

// A state of a checkpoint's view. Each acts only on the transitions into itself.
class ICheckpointState {
 public:
  explicit ICheckpointState(CheckpointAnimationService& animations) : animations(animations) {}
  virtual ~ICheckpointState() = default;

  virtual Task TurnStateToCurrent() { return {}; }
  virtual void TurnStateToNext() {}
  virtual void TurnStateToPrevious() {}
  virtual void TurnStateToCurrentImmediately() {}
  virtual void TurnStateToPreviousImmediately() {}
  virtual void TurnStateToNextImmediately() {}

 protected:
  // Held by reference, so the service must outlive the states.
  CheckpointAnimationService& animations;
};

// The one that the player is heading for.
struct CurrentStateCheckpoint : ICheckpointState {
  using ICheckpointState::ICheckpointState;
  Task TurnStateToCurrent() override { return animations.AnimateToCurrent(); }
  void TurnStateToCurrentImmediately() override { animations.ShowCurrent(); }
};

// Further ahead.
struct NextStateCheckpoint : ICheckpointState {
  using ICheckpointState::ICheckpointState;
  void TurnStateToNext() override { animations.AnimateToNext(); }
  void TurnStateToNextImmediately() override { animations.ShowNext(); }
};

// Reached.
struct PreviousStateCheckpoint : ICheckpointState {
  using ICheckpointState::ICheckpointState;
  // The Task is not passed on, so callers do not wait for the check to be drawn.
  void TurnStateToPrevious() override { animations.AnimateToPrevious(); }
  void TurnStateToPreviousImmediately() override { animations.ShowPrevious(); }
};
