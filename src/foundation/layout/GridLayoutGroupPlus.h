#pragma once

#include "platform/runtime/Component.h"

// A grid of equal cells for its visible children that centres its incomplete line.
class GridLayoutGroupPlus : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Q_ENUM(Corner)
  Q_ENUM(Axis)
  Q_ENUM(Constraint)

  VALUE(double, leftPadding, 0)
  VALUE(double, rightPadding, 0)
  VALUE(double, topPadding, 0)
  VALUE(double, bottomPadding, 0)
  VALUE(QSizeF, cellSize, QSizeF(100, 100))
  VALUE(QSizeF, spacing, QSizeF(0, 0))
  VALUE(Corner, startCorner, Corner::UpperLeft)
  VALUE(Axis, startAxis, Axis::Horizontal)
  // On each axis 0 is the start, 0.5 the middle and 1 the end.
  VALUE(QPointF, childAlignment, {})
  VALUE(Constraint, constraint, Constraint::Flexible)
  VALUE(int, constraintCount, 2)
  // Puts the incomplete line first.
  VALUE(bool, reverse, false)

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;
  void updatePolish() override;

 private:
  QSizeF Padding() const { return {leftPadding + rightPadding, topPadding + bottomPadding}; }
  // As columns by rows.
  QSize CellCounts(int count) const;
  QSizeF SizeOf(QSize cells) const;
  void SetCellsAlongAxis(const QList<QQuickItem*>& cells);
};
