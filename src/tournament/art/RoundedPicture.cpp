#include "tournament/art/RoundedPicture.h"

#include <QPainter>
#include <QPainterPath>

void RoundedPicture::Paint(QPainter& painter) {
  Picture::Paint(painter);
  // Rubbed out rather than clipped, because a clip has no smooth edge.
  QPainterPath corners;
  corners.addRect(boundingRect().adjusted(-1, -1, 1, 1));
  corners.addRoundedRect(boundingRect(), radius, radius);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  painter.fillPath(corners, Qt::black);
}
