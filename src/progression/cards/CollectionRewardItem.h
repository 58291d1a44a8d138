#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "progression/collections/CollectionHandler.h"

// One dealt card: its set's cover, and for a duplicate what it pays instead.
class CollectionRewardItem : public Component {
  Q_OBJECT
  TEMPLATED(CollectionRewardItem)

 public:
  REF(Picture, iconImage)
  REF(Label, nameText)
  REF(Picture, duplicateImage)
  REF(Label, duplicateText)
  REF(QQuickItem, duplicateHolder)
  REF(QQuickItem, rewardHolder)
  REF(QQuickItem, newObject)

  void Initialize(const CollectionInfo& card);
  void ShowDuplicate();

 private:
  Task ShowNew();

  CollectionInfo info;
};
