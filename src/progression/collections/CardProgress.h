#pragma once

#include <algorithm>

// How far the collection screens fill a bar toward its goal.
namespace CardProgress {

// Anything above nothing fills at least `floor`, so that it shows past the bar's rounded end.
inline double Fraction(double value, int maximum, double floor) {
  return value > 0 && maximum > 0 ? std::clamp(value / maximum, floor, 1.0) : 0;
}

}  // namespace CardProgress
