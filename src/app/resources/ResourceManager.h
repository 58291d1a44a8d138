#pragma once

#include "app/resources/Resource.h"

// The server's catalogue of resources, prices and rewards. A lookup of what it lacks throws.
class ResourceManager {
 public:
  // After the collections, which tell a card from a named item.
  static void Initialize(const SFSObject& commonData);

  static const std::vector<ResourcePtr>& Resources();
  static ResourcePtr GetResource(int resourceId);
  static ResourcePtr GetResource(ResourceType type);
  static ResourceListPtr GetResourceList(int resourceListId);
  // None where the catalogue lacks it, for what can do without.
  static ResourcePtr FindResource(int resourceId);
  static ResourceListPtr FindResourceList(int resourceListId);
  // None for no id.
  static ResourceListPtr GetOptionalResourceList(std::optional<int> resourceListId);
  static std::vector<ResourceListPtr> GetResourceLists(const std::vector<int>& ids);
};

namespace Statics {

// The server's id of a typed resource.
inline int Id(ResourceType type) { return ResourceManager::GetResource(type)->id; }

}  // namespace Statics
