/*
 * Converts between an item's own coordinates, the canvas and game positions. Qt's mapping
 * functions account for the scale and rotation of the ancestors.
 */
#include "platform/runtime/Space.h"

#include <QQuickItem>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Stage.h"

namespace {

QQuickItem* Canvas() { return &Stage::Current().Canvas(); }

QPointF Middle(const QQuickItem* item) { return {item->width() / 2, item->height() / 2}; }

const QQuickItem* Parent(const QQuickItem* item) { return &Require(item->parentItem(), "the item's parent"); }

}  // namespace

QPointF Space::Center(const QQuickItem* item) { return item->mapToItem(Canvas(), Middle(item)); }

void Space::SetCenter(QQuickItem* item, QPointF center) {
  const QPointF present = item->mapToItem(Parent(item), Middle(item));
  // Moves by the difference between the wanted and present centres, both in the parent's
  // coordinates.
  item->setPosition(item->position() + Parent(item)->mapFromItem(Canvas(), center) - present);
}

QRectF Space::Bounds(const QQuickItem* item) { return item->mapRectToItem(Canvas(), {{}, item->size()}); }

QLineF Space::UnitVector(const QQuickItem* item) {
  return {item->mapToItem(Canvas(), {0, 0}), item->mapToItem(Canvas(), {1, 0})};
}

QPointF Space::PositionFor(const QQuickItem* item, QPointF gamePosition) {
  // In a 1080 by 1920 parent, a 100 by 100 item at game position (0, 200) gets x 490 and y 710.
  return Middle(Parent(item)) - Middle(item) + FromGame(gamePosition);
}
