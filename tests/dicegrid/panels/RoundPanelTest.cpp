/*
 * Checks the drawing order of a bonus animation by comparing pixels. The caption is grabbed once
 * at rest to find its dark ink, then again at each tenth of a second while the stars fly. An ink
 * pixel that turns light means that a star was drawn over the text.
 */
#include <QQuickWindow>

#include "StageFixture.h"
#include "dice/effects/HotDiceBonusClaimEvent.h"
#include "dicegrid/panels/PlayerGridRoundItem.h"
#include "platform/ui/Label.h"

namespace {

class RoundPanel : public StageFixture {
 protected:
  // The caption's pixels, and whether each is dark with ink.
  QList<std::pair<QPoint, int>> Caption() {
    const QImage screen = stage.Window().grabWindow();
    auto* caption = Get<Label>("roundPanel/caption");
    const QRect place = caption->mapRectToScene(caption->boundingRect()).toRect();
    QList<std::pair<QPoint, int>> pixels;
    // QRect's bottom and right are the last pixels inside it, hence the inclusive bounds.
    for (int y = place.top(); y <= place.bottom(); ++y) {
      for (int x = place.left(); x <= place.right(); ++x)
        pixels.append({{x, y}, screen.pixelColor(x, y).lightness()});
    }
    return pixels;
  }
};

}  // namespace

TEST_F(RoundPanel, TheStarsOfAHotDiceBonusFlyBehindTheRoundsCaption) {
  Show(R"(Item {
    Rectangle { width: 1080; height: 1920; color: "#000000" }
    PlayerGridRoundItem { x: 374; y: 400 }
  })");
  Step();
  QList<QPoint> ink;
  for (const auto& [pixel, lightness] : Caption()) {
    if (lightness < 110) ink.append(pixel);
  }
  // Without enough ink the checks below would pass with nothing to compare.
  ASSERT_GT(ink.size(), 50);

  Shared<HotDiceBonusClaimEvent>().RaiseHotDiceBonusClaimedEvent(500);
  for (int step = 1; step <= 12; ++step) {
    Run(0.1);
    int covered = 0;
    // The gap between 110 and 160 leaves room for slight changes of shade that are no star.
    for (const auto& [pixel, lightness] : Caption()) covered += ink.contains(pixel) && lightness >= 160;
    EXPECT_EQ(covered, 0) << "after " << step * 100 << " ms";
  }
}
