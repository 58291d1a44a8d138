/*
 * Holds the slots behind the checkpoint views and the rule for which of them is next.
 */
#pragma once

#include "normalgame/checkpoints/CheckPointView.h"

class NormalGameHandler;

// Follows the banked total, moves the checkpoints' views along and publishes the ones reached.
class CheckpointController : public Owner {
 public:
  CheckpointController(const QList<CheckPointView*>& views, const std::vector<CheckPointPtr>& gameCheckPoints,
                       NormalGameHandler& normalGameHandler, int startingTotal,
                       CheckPointEventHandler& channel);

  Task UpdateScore(int totalScore);
  void SetupImmediately(int totalScore);
  void Dispose() { DropAll(); }

 private:
  static constexpr size_t slotCount = 3;

  struct Slot {
    CheckPointPtr checkPoint;
    Ref<CheckPointView> view;
    bool hasClaimed = false;
  };

  void Publish(size_t index);
  // The first slot has none before it, so it is never next, only current or reached.
  bool FollowsAnUnreachedOne(size_t index) const { return index > 0 && !checkPoints[index - 1].hasClaimed; }

  std::vector<Slot> checkPoints;
  // Starts as three nulls: the number cannot convert to a pointer, so it counts elements.
  std::vector<CheckPointPtr> activeCheckPoints{slotCount};
  size_t currentCheckPointIndex = 0;
  CheckPointEventHandler& checkPointEventHandler;
};
