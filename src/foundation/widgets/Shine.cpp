/*
 * Sweeps a band of light across a picture. Shine writes a location from 0 to 1 frame by frame, and
 * ShineImage repaints with the band at that location. The two are linked by the property's name
 * alone.
 */
#include "foundation/widgets/Shine.h"

#include <QPainter>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Wait.h"

namespace {

constexpr double sweepSeconds = 0.5;
// As a share of the picture's diagonal.
constexpr double bandWidth = 0.35;

}  // namespace

ShineImage::ShineImage() { connect(this, &ShineImage::_ShineLocationChanged, this, &ShineImage::Repaint); }

void ShineImage::Paint(QPainter& painter) {
  Picture::Paint(painter);
  const QPointF diagonal(width(), height());
  // The start runs from -0.35 to 1, so the band lies before the picture at 0 and behind it at 1.
  // At 0.5 it covers 0.325 to 0.675 of the diagonal.
  const double start = std::lerp(-bandWidth, 1.0, *_ShineLocation);
  QLinearGradient band(diagonal * start, diagonal * (start + bandWidth));
  band.setStops(
      {{0, QColor(255, 255, 255, 0)}, {0.5, QColor(255, 255, 255, 210)}, {1, QColor(255, 255, 255, 0)}});
  // Light lands just where the picture has paint, and transparent parts stay transparent.
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.fillRect(boundingRect(), band);
}

void Shine::Show() {
  if (isVisible()) ShineRoutine();
}

void Shine::OnCreated() {
  shineProperty = QQmlProperty(image, "_ShineLocation");
  if (!shineProperty.isValid()) Log::Error("Shine: No property found on object " + objectName());
}

Routine Shine::ShineRoutine() {
  for (double elapsed = 0; elapsed < sweepSeconds;) {
    elapsed += Clock::FrameTime();
    // The last frame usually overshoots the time; the limit makes the sweep end at exactly 1,
    // where the band is out of sight.
    shineProperty.write(std::min(elapsed / sweepSeconds, 1.0));
    co_await NextFrame();
  }
}
