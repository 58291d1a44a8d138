#pragma once

#include <QString>
#include <algorithm>

// How the collection screens show an amount against its goal.
namespace CardProgress {

// Maximum first, for a label with reversedGroups.
inline QString Text(int value, int maximum) { return QString("%1/%2").arg(maximum).arg(value); }

// Anything above nothing fills at least `floor`, so that it shows past the bar's rounded end.
inline double Fraction(double value, int maximum, double floor) {
  return value > 0 && maximum > 0 ? std::clamp(value / maximum, floor, 1.0) : 0;
}

}  // namespace CardProgress
