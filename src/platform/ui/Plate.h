#pragma once

#include <QColor>

#include "platform/ui/Drawn.h"

// A rounded slab with depth: the stuff of buttons, cards, bars and panels.
class Plate : public Drawn {
  Q_OBJECT
  QML_ELEMENT

 public:
  STATE(QColor, color, Qt::white)
  // Anything larger than half the height makes a pill.
  STATE(double, radius, 32)
  // A metallic border.
  STATE(double, rim, 0)
  STATE(QColor, rimColor, Qt::white)
  // The thickness that shows under the face.
  STATE(double, lip, 0)
  // How far the shadow falls; it lies outside the item.
  STATE(double, shadow, 0)
  STATE(bool, gloss, false)
  // A hollow, lit from below, instead of a slab.
  STATE(bool, sunken, false)

  explicit Plate(QQuickItem* parent = nullptr);

 private:
  void Paint(QPainter& painter) override;
  QRectF PaintedRect() override;
  QString SharingKey() const override;
};
