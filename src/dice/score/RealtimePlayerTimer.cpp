/*
 * Shows a turn's remaining fraction as a bar, a colour blended from the gradient and one of two
 * icons, all refreshed together by SetTimeValue.
 */
#include "dice/score/RealtimePlayerTimer.h"

#include <QtMath>

void RealtimePlayerTimer::SetTimeValue(double value) {
  timeProgress->SetValue(value);
  timeProgress->color = ColorAt(value);
  timerActiveIcon->setVisible(value > 0);
  timerInactiveIcon->setVisible(value <= 0);
}

QColor RealtimePlayerTimer::ColorAt(double value) const {
  if (progressGradient.isEmpty()) return timeProgress->color;
  // With three colours, 0.75 gives place 1.5, an even mix of the second and third. The clamp keeps
  // both indices inside the list.
  const double place = std::clamp(value, 0.0, 1.0) * static_cast<double>(progressGradient.size() - 1);
  const auto from = progressGradient[qFloor(place)].value<QColor>();
  const auto to = progressGradient[qCeil(place)].value<QColor>();
  const auto mix = [share = static_cast<float>(place - qFloor(place))](float a, float b) {
    return std::lerp(a, b, share);
  };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()));
}
