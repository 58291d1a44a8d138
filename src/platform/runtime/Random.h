#pragma once

#include <QVector3D>

// Chance for looks only: the server decides every die.
namespace Random {

void Seed(quint32 seed);
// From `min` up to but not including `max`; `min` for an empty range.
int Range(int min, int max);
double Between(double min, double max);
QVector3D InsideUnitSphere();

}  // namespace Random
