/*
 * Paints the colour, then the picture over it, and last cuts a rounded hole through both.
 * FollowMask keeps the hole in this item's own coordinates and asks for a repaint when it has
 * changed.
 */
#include "foundation/widgets/CutoutMaskImage.h"

#include <QPainter>

#include "platform/runtime/FrameLoop.h"

CutoutMaskImage::CutoutMaskImage() {
  connect(this, &CutoutMaskImage::colorChanged, this, &CutoutMaskImage::Repaint);
  connect(this, &CutoutMaskImage::maskRadiusChanged, this, &CutoutMaskImage::Repaint);
  FrameLoop::LateFrame.Subscribe(this, &CutoutMaskImage::FollowMask);
}

void CutoutMaskImage::Paint(QPainter& painter) {
  painter.fillRect(boundingRect(), *color);
  if (!Picture::PaintedRect().isEmpty()) {
    // Keeps painter settings made by the picture from reaching the hole.
    painter.save();
    Picture::Paint(painter);
    painter.restore();
  }
  // This mode erases what is already painted, by the alpha of the brush, so the hole must come
  // last and the brush must be opaque.
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRoundedRect(hole, maskRadius, maskRadius);
}

void CutoutMaskImage::FollowMask() {
  // A missing or hidden mask gives an empty rectangle, which closes the hole.
  const QRectF now = mask && mask->isVisible() ? mask->mapRectToItem(this, mask->boundingRect()) : QRectF();
  if (std::exchange(hole, now) != now) Repaint();
}
