/*
 * Draws random numbers from one generator, which is seeded by the system on first use and can be
 * reseeded for a repeatable sequence.
 */
#include "platform/runtime/Random.h"

#include <QRandomGenerator>

namespace {

QRandomGenerator& Generator() {
  static QRandomGenerator generator = QRandomGenerator::securelySeeded();
  return generator;
}

}  // namespace

void Random::Seed(quint32 seed) { Generator().seed(seed); }

int Random::Range(int min, int max) { return min < max ? Generator().bounded(min, max) : min; }

double Random::Between(double min, double max) { return min + Generator().generateDouble() * (max - min); }

QVector3D Random::InsideUnitSphere() {
  const auto axis = [] { return static_cast<float>(Between(-1, 1)); };
  for (;;) {
    // Corners of the cube are thrown away, which keeps the points evenly spread: (1, 1, 1) has
    // squared length 3.
    const QVector3D point{axis(), axis(), axis()};
    if (point.lengthSquared() <= 1) return point;
  }
}
