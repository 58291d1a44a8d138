/*
 * Removes, moves, orders and lists Qt Quick items while keeping lifted ones consistent with their
 * layers. Removal has two steps: Destroy ends the components and moves the item under a shared
 * hidden Graveyard, and FreeDestroyedItems deletes what lies there when the frame ends. IsAlive
 * reads that same state, so an item counts as dead between the two steps.
 */
#include "platform/runtime/Items.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include "platform/runtime/Component.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Layers.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Stage.h"

namespace {

// Holds destroyed items until the frame's end. A parent, even this one, keeps their bindings valid.
class Graveyard : public QQuickItem, public Owner {
 public:
  Graveyard() {
    setVisible(false);
    FrameLoop::Ending.Subscribe(this, &FreeDestroyedItems);
  }
};

// Only a placeholder remains where a lifted item was, so the walk crosses from it to the item.
void Collect(QQuickItem* item, QList<QQuickItem*>& items) {
  for (QQuickItem* child : item->childItems()) Collect(child, items);
  if (QQuickItem* lifted = Layers::LiftedFrom(item)) Collect(lifted, items);
  items.append(item);
}

}  // namespace

bool IsActiveSelf(const QQuickItem* item) { return QQuickItemPrivate::get(item)->explicitVisible; }

bool IsAlive(const QObject* object) {
  const auto* item = qobject_cast<const QQuickItem*>(object);
  if (!item) return object != nullptr;
  if (const auto* component = qobject_cast<const Component*>(item)) return !component->HasEnded();
  while (item->parentItem()) item = item->parentItem();
  return item != &Shared<Graveyard>();
}

void Destroy(QQuickItem* item) {
  if (!IsAlive(item)) return;
  Layers::Drop(item);
  const QList<QQuickItem*> items = Subtree(item);
  // Components end while the tree is still whole. Lifted parts are then put back home, or they
  // would stay on the canvas when the root leaves.
  Component::EndAll(items);
  for (QQuickItem* part : items) Layers::Drop(part);
  Reparent(item, &Shared<Graveyard>());
}

void FreeDestroyedItems() {
  const auto& graveyard = Shared<Graveyard>();
  while (!graveyard.children().isEmpty()) delete graveyard.children().first();
}

void Reparent(QQuickItem* item, QQuickItem* parent) {
  Layers::Drop(item);
  item->setParentItem(parent);
  // Qt keeps the drawing parent and the owning parent apart. FreeDestroyedItems goes by the owning
  // one.
  item->setParent(parent);
}

void ReparentInPlace(QQuickItem* item, QQuickItem* parent) {
  const QPointF center = Space::Center(item);
  const QLineF before = Space::UnitVector(item);
  Reparent(item, parent);
  // A parent scaled to zero has no axis to divide by, so the scale and rotation stay as they were.
  if (const QLineF after = Space::UnitVector(parent); after.length() > 0) {
    item->setScale(before.length() / after.length());
    // An upright item entering a parent turned 90 degrees clockwise gets 270 from angleTo, which
    // becomes -90.
    item->setRotation(std::remainder(before.angleTo(after), 360));
  }
  Space::SetCenter(item, center);
}

int SiblingIndex(const QQuickItem* item) {
  return static_cast<int>(Require(item->parentItem(), "the item's parent").childItems().indexOf(item));
}

void SetSiblingIndex(QQuickItem* item, int index) {
  QList<QQuickItem*> others = Require(item->parentItem(), "the item's parent").childItems();
  // The index counts among the others: moving A of A, B, C to 1 stacks it before C, giving B, A,
  // C.
  others.removeOne(item);
  if (others.isEmpty()) return;
  if (index < others.size()) return item->stackBefore(others[std::max(index, 0)]);
  item->stackAfter(others.last());
}

QList<QQuickItem*> Subtree(QQuickItem* root) {
  QList<QQuickItem*> items;
  Collect(root, items);
  return items;
}

void UpdateLayouts() { QQuickWindowPrivate::get(&Stage::Current().Window())->polishItems(); }
