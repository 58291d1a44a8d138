/*
 * Reads resources, resource lists and holdings from server data, and merges lists into one. Items
 * and holdings refer to a resource by id and ask ResourceManager for its type, so the resource has
 * to be known there. MergeResourceLists adds up spans for timed items and amounts for the others.
 */
#include "app/resources/Resource.h"

#include <map>

#include "app/collections/CollectionManager.h"
#include "app/resources/ResourceManager.h"
#include "foundation/utility/ExtensionMethods.h"
#include "platform/runtime/Errors.h"

namespace {

using std::chrono::seconds;

// Held as every span from outside is, so that sums of a few stay far from overflowing.
seconds HeldSeconds(Millis span) { return std::chrono::duration_cast<seconds>(SpanFromMillis(span.count())); }

// A null duration means that the item isn't timed. Otherwise milliseconds become whole seconds, so
// 1500 ms is held as 1 s.
std::optional<seconds> ReadDuration(const SFSObject& data) {
  if (data.IsNull("duration")) return std::nullopt;
  return HeldSeconds(Millis(ExtensionMethods::GetLongOrInt(data, "duration")));
}

}  // namespace

ResourcePtr Resource::New(const SFSObject& data) {
  auto resource = std::make_shared<Resource>();
  const QString name = data.GetUtfString("name");
  resource->id = data.GetInt("id");
  resource->resourceType = ParseResourceType(name);
  // The name is kept just for a resource that is neither a known type nor a collection set.
  if (!resource->resourceType && !CollectionManager::TryGetCollectionSetByResource(resource->id)) {
    resource->resourceName = name;
  }
  return resource;
}

ResourceListItem ResourceListItem::New(const SFSObject& data) {
  return {data.GetInt("id"), data.GetInt("resource_id"), ReadDuration(data), data.FindInt("amount")};
}

ResourceListItem ResourceListItem::New(int resourceId, int amount, std::optional<seconds> duration) {
  return {.resourceId = resourceId, .duration = duration, .amount = amount};
}

ResourceListItem ResourceListItem::New(ResourceType type, int amount, std::optional<seconds> duration) {
  return New(Statics::Id(type), amount, duration);
}

ResourcePtr ResourceListItem::GetResource() const { return ResourceManager::GetResource(resourceId); }

std::optional<ResourceType> ResourceListItem::GetResourceType() const { return GetResource()->resourceType; }

bool ResourceListItem::IsPhysical() const {
  return !GetResourceType() && !CollectionManager::TryGetCollectionSetByResource(resourceId);
}

ResourceListPtr ResourceList::New(const SFSObject& data) {
  auto items = data.GetSFSArray("resource_list_items").Map([](const SFSObject& item) {
    return ResourceListItem::New(item);
  });
  return std::make_shared<ResourceList>(ResourceList{data.GetInt("id"), std::move(items)});
}

ResourceListPtr ResourceList::New(std::vector<ResourceListItem> items) {
  return std::make_shared<ResourceList>(ResourceList{0, std::move(items)});
}

ResourceListPtr ResourceList::MergeResourceLists(const std::vector<ResourceListPtr>& lists) {
  // Sorted by resource id, so the merged list is too, whatever order the inputs had.
  std::map<int, ResourceListItem> totals;
  for (const ResourceListPtr& list : lists) {
    for (const ResourceListItem& item : Require(list, "resource list").resourceItems) {
      // The first item of a resource is copied, so the input lists stay unchanged; its own item id
      // is not carried over.
      const auto [entry, isNew] = totals.try_emplace(
          item.resourceId, ResourceListItem::New(item.resourceId, item.Amount(), item.duration));
      if (isNew) continue;
      ResourceListItem& total = entry->second;
      // The first item decides how the resource is counted. For a timed total, 1800 s and 1800 s
      // give 3600 s, and an item without a duration adds no time.
      if (total.duration) {
        *total.duration = HeldSeconds(*total.duration + item.duration.value_or(seconds::zero()));
      } else {
        // Summed in 64 bits and clamped: two amounts of 2,000,000,000 give 2,147,483,647 instead
        // of overflowing.
        total.amount = ExtensionMethods::ClampToInt(qint64{total.Amount()} + item.Amount());
      }
    }
  }

  std::vector<ResourceListItem> items;
  items.reserve(totals.size());
  for (const auto& entry : totals) items.push_back(entry.second);
  return New(std::move(items));
}

const ResourceListItem& ResourceList::ResourceItem() const {
  // An empty list throws here as well as one with several items.
  if (resourceItems.size() != 1) throw Failure("resource list contain more than one resource item");
  return resourceItems.front();
}

UserResource UserResource::New(const SFSObject& data) {
  UserResource holding{data.GetInt("user_id"), data.GetInt("resource_id"), data.GetInt("value")};
  // Without this key expireDate stays empty, which User::HasUnlimitedResource takes as not
  // unlimited.
  if (const auto expiry = data.FindLong("expire_date")) holding.expireDate = FromUnixMillis(*expiry);
  return holding;
}

std::optional<ResourceType> UserResource::GetResourceType() const {
  return ResourceManager::GetResource(resourceId)->resourceType;
}
