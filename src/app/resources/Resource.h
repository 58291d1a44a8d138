#pragma once

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "app/resources/ResourceType.h"
#include "platform/runtime/Clock.h"
#include "platform/sfs/SFSObject.h"

struct Resource;
struct ResourceList;
using ResourcePtr = std::shared_ptr<const Resource>;
using ResourceListPtr = std::shared_ptr<const ResourceList>;

// A catalogue entry: a typed resource, a named item, or, with neither type nor name, a collection card.
struct Resource {
  static ResourcePtr New(const SFSObject& data);

  int id = 0;
  std::optional<ResourceType> resourceType;
  // A named item's key in the remote content and in the localization table; empty otherwise.
  QString resourceName;
};

// One line of a price or a reward.
struct ResourceListItem {
  static ResourceListItem New(const SFSObject& data);
  static ResourceListItem New(int resourceId, int amount,
                              std::optional<std::chrono::seconds> duration = std::nullopt);
  static ResourceListItem New(ResourceType type, int amount,
                              std::optional<std::chrono::seconds> duration = std::nullopt);

  // Negative for a cost.
  int Amount() const { return amount.value_or(0); }
  // The smallest int has no opposite.
  int AbsoluteAmount() const { return std::abs(std::max(Amount(), -INT_MAX)); }
  // Whole minutes of a timed item.
  qint64 DurationMinutes() const {
    return std::chrono::duration_cast<std::chrono::minutes>(duration.value_or(std::chrono::seconds::zero()))
        .count();
  }
  ResourcePtr GetResource() const;
  std::optional<ResourceType> GetResourceType() const;
  // True for a named item.
  bool IsPhysical() const;

  int id = 0;
  int resourceId = 0;
  // For a resource that is granted for a time; held, as every span from outside is.
  std::optional<std::chrono::seconds> duration;
  std::optional<int> amount;
};

// A price or a reward.
struct ResourceList {
  static ResourceListPtr New(const SFSObject& data);
  static ResourceListPtr New(std::vector<ResourceListItem> items);
  // One item per resource, by ascending resource id. Sums stop at the largest amount and the longest span.
  static ResourceListPtr MergeResourceLists(const std::vector<ResourceListPtr>& lists);

  // The only item; throws unless there is exactly one.
  const ResourceListItem& ResourceItem() const;
  // As a price: it has no item, or its first item is for nothing.
  bool IsFree() const { return resourceItems.empty() || resourceItems.front().Amount() == 0; }

  int id = 0;
  std::vector<ResourceListItem> resourceItems;
};

// What one player holds of one resource.
struct UserResource {
  static UserResource New(const SFSObject& data);

  std::optional<ResourceType> GetResourceType() const;

  int userId = 0;
  int resourceId = 0;
  // The whole balance, never a difference.
  int value = 0;
  std::optional<Moment> expireDate = std::nullopt;
};
