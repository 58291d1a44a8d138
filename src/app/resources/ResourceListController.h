#pragma once

#include "app/resources/ResourceItem.h"

// Shows a reward list as one ResourceItem per item.
class ResourceListController : public Component {
  Q_OBJECT
  TEMPLATED(ResourceListController)

 public:
  REF(QQuickItem, contentTransform)
  // The template of a row.
  REF(QQmlComponent, resourceItem)
  VALUE(bool, animateItems, false)
  STATE(int, count, 0)

  // Both add to the rows that are there; no list adds nothing.
  void Initialize(const ResourceListPtr& list) { AddReward(list); }
  void AddReward(const ResourceListPtr& list);
  void Clear();

  const QList<Ref<ResourceItem>>& Rows() const { return rows; }

 private:
  QList<Ref<ResourceItem>> rows;
};
