/*
 * Draws an item in another layer by moving it into a Carrier on the canvas, while a Placeholder
 * keeps its spot under the old parent. On every late frame the placeholder copies the old parent's
 * geometry, opacity and state to the carrier, so the item looks as if it had never moved. Drop
 * reverses this, and the lookups lead from placeholder to item and from item to its old parent.
 */
#include "platform/runtime/Layers.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Stage.h"

namespace {

// Both are told from other items by qobject_cast: dynamic_cast crashes on the web engine's, which lack RTTI.
class Placeholder;

// The lifted item's parent in the layer: it imitates the real one.
class Carrier : public QQuickItem {
  Q_OBJECT

 public:
  Placeholder* placeholder = nullptr;
};

// Keeps a lifted item's place among its siblings.
class Placeholder : public QQuickItem, public Owner {
  Q_OBJECT

 public:
  explicit Placeholder(QQuickItem* lifted) : QQuickItem(lifted->parentItem()), item(lifted) {
    stackAfter(lifted);
    setSize(lifted->size());
    carrier.placeholder = this;
    // Follow sets the position from the parent's top left corner, so scale and rotation must turn
    // about that corner too.
    carrier.setTransformOrigin(TopLeft);
    carrier.setParentItem(&Stage::Current().Canvas());
    Follow();
    lifted->setParentItem(&carrier);
    connect(this, &QQuickItem::visibleChanged, &carrier, [this] { carrier.setVisible(isVisible()); });
    connect(this, &QQuickItem::enabledChanged, &carrier, [this] { carrier.setEnabled(isEnabled()); });
    FrameLoop::LateFrame.Subscribe(this, &Placeholder::Follow);
  }

  void Follow() {
    const QQuickItem* home = parentItem();
    if (!home) return;
    const QLineF axis = Space::UnitVector(home);
    double opacity = 1;
    // The carrier lies outside the old ancestors and inherits none of their opacity: two of 0.5
    // give 0.25 here.
    for (const QQuickItem* above = home; above; above = above->parentItem()) opacity *= above->opacity();
    carrier.setPosition(axis.p1());
    carrier.setSize(home->size());
    carrier.setScale(axis.length());
    // QLineF angles run counter-clockwise and item rotation runs clockwise. A parent turned 90
    // degrees clockwise has an axis angle of 270, and -270 is the same turn.
    carrier.setRotation(-axis.angle());
    carrier.setOpacity(opacity);
    carrier.setVisible(isVisible());
    carrier.setEnabled(isEnabled());
  }

  QPointer<QQuickItem> item;
  Carrier carrier;
};

Placeholder* PlaceholderOf(const QQuickItem* item) {
  const auto* carrier = qobject_cast<Carrier*>(item->parentItem());
  return carrier ? carrier->placeholder : nullptr;
}

}  // namespace

void Layered::OnCreated() { Layers::Lift(this, sortingLayer, sortingOrder); }

void Layers::Lift(QQuickItem* item, Layer layer, int order) {
  constexpr int ordersPerLayer = 100000;
  Placeholder* placeholder = PlaceholderOf(item);
  if (!placeholder) placeholder = new Placeholder(item);
  // Dialog is 2, so order 5 gives z 200005. An order of 100000 or more would reach into the next
  // layer.
  placeholder->carrier.setZ(static_cast<int>(layer) * ordersPerLayer + order);
}

void Layers::Drop(QQuickItem* item) {
  Placeholder* placeholder = PlaceholderOf(item);
  if (!placeholder) return;
  item->setParentItem(placeholder->parentItem());
  // The placeholder still marks the item's old place in the stacking order, so it must be used
  // before it goes.
  item->stackBefore(placeholder);
  // Callers may be walking a list that holds the placeholder.
  placeholder->item = nullptr;
  // The placeholder lives on until the frame's end; without this, Follow would still run on it.
  placeholder->DropAll();
  placeholder->carrier.setParentItem(nullptr);
  Destroy(placeholder);
}

QQuickItem* Layers::LiftedFrom(const QQuickItem* item) {
  const auto* placeholder = qobject_cast<const Placeholder*>(item);
  return placeholder ? placeholder->item.data() : nullptr;
}

QQuickItem* Layers::HomeParent(const QQuickItem* item) {
  const Placeholder* placeholder = PlaceholderOf(item);
  return placeholder ? placeholder->parentItem() : item->parentItem();
}

#include "Layers.moc"
