#pragma once

#include "app/collections/Collection.h"
#include "app/resources/Resource.h"
#include "platform/runtime/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

class User;

// A typed resource's picture; none before the remote content has been loaded.
QUrl ResourcePicture(ResourceType type);

// One line of a price or a reward: its picture, and its amount, time or name.
class ResourceItem : public Component {
  Q_OBJECT
  TEMPLATED(ResourceItem)

 public:
  REF(Picture, image)
  REF(Label, countText)
  // While its "pop" is set, the item pops in each time it becomes visible.
  OPTIONAL_REF(Animator, animator)

  void Initialize(const ResourceListItem& item, bool animate = false);
  // Of several items the last stays.
  void Initialize(const ResourceListPtr& list, bool animate = false);
  // The player's balance.
  void Initialize(const User& user, ResourceType type);
  void OverideValue(int value) { countText->text = QString::number(value); }

  // The item shown last.
  std::optional<ResourceListItem> resourceData;

 private:
  void ShowCard(const CollectionSet& set);
  void ShowNamedItem(const QString& name);
};
