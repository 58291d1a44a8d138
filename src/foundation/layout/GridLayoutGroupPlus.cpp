/*
 * Places the visible children in equal cells. Changes to the children or the size only request a
 * polish, so several of them in one frame cost one layout. The layout thinks in slots along a line
 * and lines across it, whichever way the lines run, and turns these into columns and rows just
 * before it places a cell.
 */
#include "foundation/layout/GridLayoutGroupPlus.h"

namespace {

// Rounds up: 7 cells in lines of 3 need 3 lines. No cells still count as one line.
int LinesFor(int count, int lineLength) { return std::max(1, (count + lineLength - 1) / lineLength); }

// A row of n cells has n - 1 gaps, so one gap is added to the room: 320 with cells of 100 and gaps
// of 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from losing a cell that fits
// exactly.
int CellsThatFit(double room, double cell, double gap, int unlimited) {
  if (cell + gap <= 0) return unlimited;
  return std::max(1, static_cast<int>(std::floor((room + gap + 0.001) / (cell + gap))));
}

}  // namespace

void GridLayoutGroupPlus::itemChange(ItemChange change, const ItemChangeData& data) {
  Component::itemChange(change, data);
  if (change == ItemChildAddedChange)
    connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
  // Otherwise a child that has moved elsewhere would still trigger this grid's layout.
  if (change == ItemChildRemovedChange) data.item->disconnect(this);
  polish();
}

void GridLayoutGroupPlus::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
  Component::geometryChange(geometry, oldGeometry);
  if (geometry.size() != oldGeometry.size()) polish();
}

void GridLayoutGroupPlus::updatePolish() {
  QList<QQuickItem*> cells = childItems();
  cells.removeIf(
      [](const QQuickItem* child) { return !IsActiveSelf(child) || child->inherits("QQuickRepeater"); });
  SetCellsAlongAxis(cells);
}

QSize GridLayoutGroupPlus::CellCounts(int count) const {
  const int fixed = std::max(constraintCount, 1);
  if (constraint == Constraint::FixedColumnCount) return {fixed, LinesFor(count, fixed)};
  if (constraint == Constraint::FixedRowCount) return {LinesFor(count, fixed), fixed};
  const QSizeF room = size() - Padding();
  constexpr int unlimited = std::numeric_limits<short>::max();
  return {CellsThatFit(room.width(), cellSize.width(), spacing.width(), unlimited),
          CellsThatFit(room.height(), cellSize.height(), spacing.height(), unlimited)};
}

QSizeF GridLayoutGroupPlus::SizeOf(QSize cells) const {
  const QSizeF step = cellSize + spacing;
  return QSizeF(cells.width() * step.width(), cells.height() * step.height()) - spacing + Padding();
}

void GridLayoutGroupPlus::SetCellsAlongAxis(const QList<QQuickItem*>& cells) {
  // Turns columns by rows into slots by lines, and back.
  const auto alongAxis = [this](auto pair) {
    return startAxis == Axis::Horizontal ? pair : pair.transposed();
  };
  const int count = static_cast<int>(cells.size());
  const QSize available = alongAxis(CellCounts(count));
  const int lineLength = available.width();
  const QSize needed(std::clamp(count, 1, lineLength), LinesFor(count, lineLength));
  // Lines beyond those that fit are left out, so they do not shift the alignment.
  const QSize used = alongAxis(needed.boundedTo(available));

  const QSizeF spare = size() - SizeOf(used);
  // With 40 to spare, an alignment of 0.5 moves the cells by 20.
  const QPointF start(leftPadding + spare.width() * childAlignment.x(),
                      topPadding + spare.height() * childAlignment.y());
  const QSizeF step = cellSize + spacing;
  // 7 cells in lines of 3 leave 1 in the incomplete line and 2 places empty.
  const int incomplete = count % lineLength;
  const int empty = incomplete > 0 ? lineLength - incomplete : 0;

  for (int i = 0; i < count; ++i) {
    const int place = reverse ? i + empty : i;
    const int line = place / lineLength;
    double slot = place % lineLength;
    // Half the empty places centre the incomplete line. In the example the last cell moves from
    // slot 0 to 1; in reverse the first cell, put at place 2, moves back to slot 1.
    if (reverse ? i < incomplete : i >= count - incomplete) slot += (reverse ? -empty : empty) / 2.0;

    QPointF cell = alongAxis(QPointF(slot, line));
    if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight)
      cell.rx() = used.width() - 1 - cell.x();
    if (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight)
      cell.ry() = used.height() - 1 - cell.y();
    cells[i]->setSize(cellSize);
    cells[i]->setPosition(start + QPointF(cell.x() * step.width(), cell.y() * step.height()));
  }
  // Unlike `used`, this counts every line needed, so the implicit size grows with the cells even
  // when they overflow.
  const QSizeF implicit = SizeOf(alongAxis(QSize(lineLength, needed.height())));
  setImplicitSize(implicit.width(), implicit.height());
}
