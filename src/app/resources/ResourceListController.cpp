/*
 * Makes one row from the template for each item of a list and destroys the rows again on Clear.
 */
#include "app/resources/ResourceListController.h"

#include "platform/runtime/Templates.h"

void ResourceListController::AddReward(const ResourceListPtr& list) {
  if (!list) return;
  for (const ResourceListItem& item : list->resourceItems) {
    rows.append(Instantiate<ResourceItem>(resourceItem, contentTransform));
    count = static_cast<int>(rows.size());
    rows.last()->Initialize(item, animateItems);
  }
}

void ResourceListController::Clear() {
  // The member list is already empty when the first row is destroyed.
  for (ResourceItem* row : std::exchange(rows, {})) Destroy(row);
  count = 0;
}
