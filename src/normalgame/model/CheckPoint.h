#pragma once

#include "app/resources/Resource.h"
#include "platform/runtime/Event.h"

struct CheckPoint;
using CheckPointPtr = std::shared_ptr<const CheckPoint>;

// A total score that pays a reward. Ids need not be unique, so checkpoints compare by pointer.
struct CheckPoint {
  static CheckPointPtr New(const SFSObject& data);

  int id = 0;
  ResourceListPtr resourceList;
  int score = 0;
};

// The server's checkpoints.
class CheckPointManager {
 public:
  static void Initialize(const SFSObject& commonData);

  // The first with that id, or none.
  static CheckPointPtr GetCheckPoints(int id);
  static const std::vector<CheckPointPtr>& GetCheckPointsList();

 private:
  std::vector<CheckPointPtr> checkPoints;
};

// The shared channel for the checkpoints that the running game has reached.
struct CheckPointEventHandler {
  void ChangeCheckpointValue(const std::vector<CheckPointPtr>& reached);
  void ClearCheckpointValue() { checkPoints.clear(); }
  void UpdateTutorialScore(int total) const { OntutorialUpdateScore.Raise(total); }

  // Empty until one is reached; then a slot for each, none where it is still ahead.
  std::vector<CheckPointPtr> checkPoints;
  Event<std::vector<CheckPointPtr>> OnCheckpointValueChanged;
  Event<int> OntutorialUpdateScore;
};
