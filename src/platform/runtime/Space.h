#pragma once

#include <QLineF>
#include <QRectF>

class QQuickItem;

// Places on the design canvas, which is 1080 wide and at least 1920 high, with y pointing down.
namespace Space {

constexpr double designWidth = 1080;
constexpr double designHeight = 1920;

QPointF Center(const QQuickItem* item);
void SetCenter(QQuickItem* item, QPointF center);
QRectF Bounds(const QQuickItem* item);
// The item's x axis as it lies on the canvas: its length is the total scale.
QLineF UnitVector(const QQuickItem* item);

// Game values measure from centre to centre, with y pointing up.
inline QPointF FromGame(QPointF offset) { return {offset.x(), -offset.y()}; }
// The x and y that put the item at that game position in its parent.
QPointF PositionFor(const QQuickItem* item, QPointF gamePosition);

}  // namespace Space
