#pragma once

#include <map>

#include "app/resources/Resource.h"
#include "platform/runtime/Owner.h"

struct ResourceChange {
  ResourceType type;
  UserResource before;
  UserResource now;

  // A timed holding flies as one. A loss does not fly.
  qint64 Gain() const { return now.expireDate ? 1 : qint64{now.value} - before.value; }
};

// Remembers what the player has gained anywhere in the app until the home screen flies it in.
// It listens from its first use as Shared<ResourceChangeHandler>().
class ResourceChangeHandler : public Owner {
 public:
  ResourceChangeHandler();

  bool HasChanges(ResourceType type) const { return changes.contains(type); }
  bool HasChange() const { return !changes.empty(); }
  // The holding before the type's gain that waits to fly, if one does.
  std::optional<UserResource> BeforeGain(ResourceType type) const;
  // Both take what they give out of the buffer. Get throws for a type without a change.
  ResourceChange Get(ResourceType type);
  std::vector<ResourceChange> GetAll();

 private:
  void Buffer(ResourceType type, const std::optional<UserResource>& before, const UserResource& now);

  std::map<ResourceType, ResourceChange> changes;
};
