#pragma once

#include "app/collections/Collection.h"
#include "app/collections/CollectionAsset.h"
#include "app/collections/CollectionType.h"
#include "platform/runtime/Owner.h"

// Dresses the dice or the cup: in the default skin at once, and in the chosen one when it has loaded.
class SkinLoader : public Owner {
 public:
  using Wear = std::function<void(const CollectionAsset&)>;

  explicit SkinLoader(CollectionType type) : type(type) {}

  // Overrules a load that is still under way.
  void Load(const CollectionSetPtr& cover, const Wear& wear);

 private:
  CollectionType type;
};
