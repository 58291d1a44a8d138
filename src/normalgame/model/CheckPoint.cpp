/*
 * Builds the checkpoint catalogue from server data, looks checkpoints up by id, and carries the
 * running game's reached list to its listeners.
 */
#include "normalgame/model/CheckPoint.h"

#include <algorithm>

#include "app/resources/ResourceManager.h"
#include "platform/runtime/Shared.h"

CheckPointPtr CheckPoint::New(const SFSObject& data) {
  return std::make_shared<CheckPoint>(CheckPoint{
      data.GetInt("id"), ResourceManager::GetResourceList(data.GetInt("reward_id")), data.GetInt("score")});
}

void CheckPointManager::Initialize(const SFSObject& commonData) {
  Shared<CheckPointManager>().checkPoints = commonData.GetSFSArray("check_points").Map(&CheckPoint::New);
}

CheckPointPtr CheckPointManager::GetCheckPoints(int id) {
  // The projection reaches id through the shared pointer. The list is returned by reference, so
  // this iterator and the end below belong to the same vector.
  const auto found = std::ranges::find(GetCheckPointsList(), id, &CheckPoint::id);
  return found == GetCheckPointsList().end() ? nullptr : *found;
}

const std::vector<CheckPointPtr>& CheckPointManager::GetCheckPointsList() {
  return Shared<CheckPointManager>().checkPoints;
}

void CheckPointEventHandler::ChangeCheckpointValue(const std::vector<CheckPointPtr>& reached) {
  // Stored before the event, so that a listener reading checkPoints finds the new list.
  checkPoints = reached;
  OnCheckpointValueChanged.Raise(reached);
}
