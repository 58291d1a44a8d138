#pragma once

#include <QVector3D>

#include "platform/runtime/Properties.h"

// How a banner looks between the middle of the carousel and its neighbour's place.
class CarouselItemBehaviour : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(bool, scale, false)
  VALUE(QVector3D, selectedScale, QVector3D(1, 1, 1))
  VALUE(QVector3D, deselectedScale, QVector3D(0.75, 0.75, 0.75))
  VALUE(bool, rotate, false)
  VALUE(QVector3D, selectedRotation, {})
  VALUE(QVector3D, deselectedRotation, {})
  // Draws the middle banner over its neighbours.
  VALUE(bool, siblingIndex, false)
  VALUE(double, whenToChangeSiblingIndex, 0.8)
  VALUE(bool, fadeAlphaGroup, false)
  VALUE(double, selectedAlpha, 1)
  VALUE(double, deselectedAlpha, 0.5)

  // `progress` is 1 in the middle and 0 one place off; `flip` is for the right side.
  void ApplyBehaviour(QQuickItem* banner, double progress, bool flip) const;
};
