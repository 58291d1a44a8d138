/*
 * Blends a banner's scale, rotation and opacity by its closeness to the middle.
 */
#include "foundation/carousel/CarouselItemBehaviour.h"

#include "foundation/widgets/Pose.h"

void CarouselItemBehaviour::ApplyBehaviour(QQuickItem* banner, double progress, bool flip) const {
  // Two places off, progress is 1 - 1300 / 650 = -1, and the clamp keeps the deselected look.
  const double share = std::clamp(progress, 0.0, 1.0);
  if (scale) Pose::Of(banner).SetScale(Lerp(deselectedScale, selectedScale, share));
  if (rotate)
    Pose::Of(banner).SetRotation(Lerp(deselectedRotation, selectedRotation, share) * (flip ? -1 : 1));
  if (siblingIndex && progress >= whenToChangeSiblingIndex) {
    SetSiblingIndex(banner, std::numeric_limits<int>::max());
  }
  if (fadeAlphaGroup) banner->setOpacity(std::lerp(deselectedAlpha, selectedAlpha, share));
}
