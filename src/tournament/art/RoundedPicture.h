#pragma once

#include "platform/ui/Picture.h"

// A picture cut to fit a card's round corners.
class RoundedPicture : public Picture {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(double, radius, 32)

 private:
  void Paint(QPainter& painter) override;
  QString SharingKey() const override { return Picture::SharingKey() + QString(" round %1").arg(radius); }
};
