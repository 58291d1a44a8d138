/*
 * Records the opacity of each drawing item under its parent, then fades them all by one shared
 * percentage.
 */
#include "foundation/banners/AlphaValueModifier.h"

void AlphaValueModifier::RecordAlphaValues() {
  alphaValues.clear();
  Record(parentItem());
}

void AlphaValueModifier::ChangeAlphaPercentage(double percentage) {
  currentAlphaPercentage = percentage;
  // Works from the recorded opacity, so repeated calls do not compound: 0.8 at 0.5 gives 0.4,
  // however often it is set.
  for (const auto& [item, opacity] : alphaValues) UpdateAlphaValue(item, opacity * percentage);
}

void AlphaValueModifier::UpdateAlphaValue(QQuickItem* item, double opacity) {
  if (item && item->flags().testFlag(ItemHasContents)) item->setOpacity(opacity);
}

void AlphaValueModifier::Record(QQuickItem* item) {
  // What lies inside a picture fades with it, and must not fade twice.
  if (item->flags().testFlag(ItemHasContents)) {
    alphaValues.emplace_back(item, item->opacity());
    return;
  }
  for (QQuickItem* child : item->childItems()) {
    if (IsActiveSelf(child)) Record(child);
  }
}
