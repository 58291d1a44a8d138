/*
 * Merges the resource changes that User reports into one waiting entry per type, with the holding
 * before the first of them and after the latest. Taking an entry removes it, so a gain is handed
 * out once. A login empties the buffer.
 */
#include "app/counters/ResourceChangeHandler.h"

#include "app/link/InitialDataHandler.h"
#include "app/player/User.h"
#include "platform/runtime/Shared.h"

ResourceChangeHandler::ResourceChangeHandler() {
  Shared<User>().ResourceChanged.Subscribe(this, &ResourceChangeHandler::Buffer);
  // A login replaces the holdings, perhaps with another account's.
  InitialDataHandler::OnDataReceived.Subscribe(this, [this] { changes.clear(); });
}

ResourceChange ResourceChangeHandler::Get(ResourceType type) {
  // Copied before the erase, which destroys the entry.
  const ResourceChange change = changes.at(type);
  changes.erase(type);
  return change;
}

std::optional<UserResource> ResourceChangeHandler::BeforeGain(ResourceType type) const {
  const auto change = changes.find(type);
  if (change == changes.end() || change->second.Gain() <= 0) return std::nullopt;
  return change->second.before;
}

std::vector<ResourceChange> ResourceChangeHandler::GetAll() {
  std::vector<ResourceChange> all;
  for (const auto& [type, change] : std::exchange(changes, {})) all.push_back(change);
  return all;
}

void ResourceChangeHandler::Buffer(ResourceType type, const std::optional<UserResource>& before,
                                   const UserResource& now) {
  const UserResource nothing{.userId = now.userId, .resourceId = now.resourceId};
  // An existing entry keeps its first before and only now moves on: 10 to 15 and then 15 to 12
  // leaves 10 and 12, a gain of 2.
  changes.try_emplace(type, ResourceChange{type, before.value_or(nothing)}).first->second.now = now;
}
