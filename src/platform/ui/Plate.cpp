/*
 * Paints a slab from back to front: shadow, lip, rim, face and shine, each a filled rounded shape
 * that leaves part of the one before it showing. PaintedRect has to leave room for the shadow, and
 * SharingKey has to name the properties that Paint reads, or plates that differ would share a
 * picture.
 */
#include "platform/ui/Plate.h"

#include <QPainter>

namespace {

QBrush Vertical(const QRectF& area, const QGradientStops& stops) {
  QLinearGradient gradient(area.topLeft(), area.bottomLeft());
  gradient.setStops(stops);
  return gradient;
}

// The radius is held between 0 and half the shorter side: 500 on 200 by 80 becomes 40. Empty areas
// must leave first, as a negative side would turn those limits round.
void FillRounded(QPainter& painter, const QRectF& area, double radius, const QBrush& brush) {
  if (area.isEmpty()) return;
  radius = std::clamp(radius, 0.0, std::min(area.width(), area.height()) / 2);
  painter.setBrush(brush);
  painter.drawRoundedRect(area, radius, radius);
}

}  // namespace

Plate::Plate(QQuickItem* parent) : Drawn(parent) {
  for (const auto changed :
       {&Plate::colorChanged, &Plate::radiusChanged, &Plate::rimChanged, &Plate::rimColorChanged,
        &Plate::lipChanged, &Plate::shadowChanged, &Plate::glossChanged, &Plate::sunkenChanged}) {
    connect(this, changed, this, &Plate::Repaint);
  }
}

void Plate::Paint(QPainter& painter) {
  const QRectF whole({}, size());
  painter.setPen(Qt::NoPen);
  constexpr int shadowRings = 5;
  // Faint rings overlap into a soft edge. A shadow of 10 spreads them by 0, 2, 4, 6 and 8, all
  // moved down by 7.
  for (int ring = 0; shadow > 0 && ring < shadowRings; ++ring) {
    const double spread = shadow * ring / shadowRings;
    FillRounded(painter, whole.marginsAdded({spread, spread, spread, spread}).translated(0, shadow * 0.7),
                radius + spread, QColor(0, 0, 0, 22));
  }

  const QRectF top = whole.adjusted(0, 0, 0, -lip);
  if (lip > 0) FillRounded(painter, whole, radius, (rim > 0 ? *rimColor : *color).darker(190));
  if (rim > 0) {
    FillRounded(painter, top, radius,
                Vertical(top, {{0, rimColor->lighter(140)}, {0.4, *rimColor}, {1, rimColor->darker(135)}}));
    // The rim must not show through a translucent face.
    if (color->alpha() < 255) painter.setCompositionMode(QPainter::CompositionMode_Source);
  }

  const QRectF face = top.marginsRemoved({rim, rim, rim, rim});
  // A thick rim may leave no face; this also keeps the height below from being zero.
  if (face.isEmpty()) return;
  // The upper shade ends after 8 or 18 units, as a share of the height: 8 of 100 is 0.08. Low
  // faces stop at 0.3.
  const double edge = std::min(0.3, (sunken ? 18 : 8) / face.height());
  const int depth = gloss ? 118 : 107;
  FillRounded(painter, face, radius - rim,
              sunken ? Vertical(face, {{0, color->darker(140)}, {edge, *color}, {1, color->lighter(106)}})
                     : Vertical(face, {{0, color->lighter(depth + 18)},
                                       {edge, color->lighter(depth - 4)},
                                       {1, color->darker(depth)}}));
  if (!gloss) return;
  const double inset = std::min(10.0, face.height() / 8);
  const QRectF shine(face.x() + inset, face.y() + inset * 0.7, face.width() - 2 * inset,
                     face.height() * 0.45);
  // Keeps the shine on what is painted, and ends the Source mode that a translucent face may have
  // set, which would replace the face.
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  FillRounded(painter, shine, radius - rim - inset,
              Vertical(shine, {{0, QColor(255, 255, 255, 95)}, {1, QColor(255, 255, 255, 12)}}));
}

// A shadow of 10 reaches 15 below the item and 8 to the sides, within margins of 20 and 10.
QRectF Plate::PaintedRect() {
  return size().isEmpty() ? QRectF()
                          : Drawn::PaintedRect().marginsAdded({shadow, shadow, shadow, 2 * shadow});
}

QString Plate::SharingKey() const {
  return QString::asprintf("plate %x %x %g %g %g %g %g %d %d", color->rgba(), rimColor->rgba(), width(),
                           *radius, *rim, *lip, *shadow, *gloss, *sunken);
}
