#pragma once

#include "platform/ui/Picture.h"

// A picture, a plain colour or both, with a hole where `mask` is. The hole follows the mask.
class CutoutMaskImage : public Picture {
  Q_OBJECT
  QML_ELEMENT

 public:
  STATE(QColor, color, Qt::transparent)
  OPTIONAL_REF(QQuickItem, mask)
  STATE(double, maskRadius, 0)

  CutoutMaskImage();

 protected:
  void Paint(QPainter& painter) override;
  QRectF PaintedRect() override { return Drawn::PaintedRect(); }
  QString SharingKey() const override { return {}; }

 private:
  void FollowMask();

  QRectF hole;
};
