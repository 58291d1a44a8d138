/*
 * Holds the catalogue in one shared object and answers lookups by id or by type. Initialize builds
 * a complete new catalogue and then puts it in the old one's place. The Find methods give null for
 * an unknown id, and the Get methods by id are built on them and throw instead.
 */
#include "app/resources/ResourceManager.h"

#include <QHash>
#include <map>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Shared.h"

namespace {

struct ResourceCatalogue {
  std::vector<ResourcePtr> resources;
  QHash<int, ResourcePtr> resourceMap;
  std::map<ResourceType, ResourcePtr> resourceTypeMap;
  QHash<int, ResourceListPtr> resourceListMap;
};

ResourceCatalogue& Catalogue() { return Shared<ResourceCatalogue>(); }

}  // namespace

void ResourceManager::Initialize(const SFSObject& commonData) {
  // Filled aside, so an exception while reading leaves the previous catalogue whole.
  ResourceCatalogue next;
  next.resources = commonData.GetSFSArray("resource_array").Map(&Resource::New);
  for (const ResourcePtr& resource : next.resources) {
    // Of two entries with the same id the later one wins here, though both stay in resources. The
    // type map below works the same way.
    next.resourceMap[resource->id] = resource;
    if (resource->resourceType) next.resourceTypeMap[*resource->resourceType] = resource;
  }
  for (const SFSObject& data : commonData.GetSFSArray("resource_list_array").Objects()) {
    const ResourceListPtr list = ResourceList::New(data);
    next.resourceListMap[list->id] = list;
  }
  Catalogue() = std::move(next);
}

// The reference leads into the shared catalogue, and the next Initialize replaces the contents
// behind it. The pointers themselves share ownership, so a copied one outlives that.
const std::vector<ResourcePtr>& ResourceManager::Resources() { return Catalogue().resources; }

ResourcePtr ResourceManager::GetResource(int resourceId) {
  if (auto resource = FindResource(resourceId)) return resource;
  throw Failure(QString("resource %1 not found").arg(resourceId));
}

ResourcePtr ResourceManager::GetResource(ResourceType type) {
  const auto& byType = Catalogue().resourceTypeMap;
  if (const auto found = byType.find(type); found != byType.end()) return found->second;
  throw Failure(QString("resource %1 not found").arg(NameOf(type)));
}

ResourceListPtr ResourceManager::GetResourceList(int resourceListId) {
  if (auto list = FindResourceList(resourceListId)) return list;
  throw Failure(QString("resource list %1 not found").arg(resourceListId));
}

ResourcePtr ResourceManager::FindResource(int resourceId) {
  // For a missing key value() gives a null pointer and adds nothing to the map.
  return Catalogue().resourceMap.value(resourceId);
}

ResourceListPtr ResourceManager::FindResourceList(int resourceListId) {
  return Catalogue().resourceListMap.value(resourceListId);
}

ResourceListPtr ResourceManager::GetOptionalResourceList(std::optional<int> resourceListId) {
  // Only an absent id gives null; an id that is present but unknown still throws.
  return resourceListId ? GetResourceList(*resourceListId) : nullptr;
}

std::vector<ResourceListPtr> ResourceManager::GetResourceLists(const std::vector<int>& ids) {
  std::vector<ResourceListPtr> lists;
  lists.reserve(ids.size());
  // The result has the order and the duplicates of the ids. One unknown id fails the whole call.
  for (const int id : ids) lists.push_back(GetResourceList(id));
  return lists;
}
