#pragma once

#include <QEasingCurve>

// Tunes a burst of icons and their flight. Times are in seconds.
struct CurrencyAnimationOptions {
  static CurrencyAnimationOptions Default() { return {.scaleOnSpawn = true}; }

  // Otherwise a landed icon is only hidden, for a pool to use again.
  bool destroyCurrencyAfterAnimation = true;
  double currencyDuration = 0.65;
  double currencyEndScale = 0.5;
  // Of the target's punch: the flight itself is always InBack.
  QEasingCurve::Type currencyEase = QEasingCurve::InBack;
  bool scaleTargetAfterAnimation = true;
  double targetEndScale = 1.1;
  double targetScaleDuration = 0.03;
  double delayBetweenCurrencies = 0.1;
  double spawnRadius = 250;
  double spawnAnimationDuration = 0.45;
  QEasingCurve::Type spawnEase = QEasingCurve::OutBack;
  bool scaleOnSpawn = false;
  double spawnStartScale = 0.5;
  double spawnEndScale = 1.1;
};
