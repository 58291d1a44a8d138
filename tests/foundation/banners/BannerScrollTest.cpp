/*
 * Drives a strip of five banners, then of one, by its buttons and by dragging, and compares where
 * the banners come to rest. The fixture keeps them in the order they were added, so a wrap shows
 * as a jump in Places.
 */
#include "StageFixture.h"
#include "foundation/banners/BannerScroll.h"
#include "platform/runtime/Space.h"

using testing::ElementsAre;

class BannerScrollTest : public StageFixture {
 protected:
  void Add(int count) {
    for (int i = 0; i < count; ++i) {
      items.push_back(Show("Item { width: 700; height: 800; Panel { anchors.fill: parent; opacity: 0.8 } }"));
      strip->AddItem(items.back());
    }
  }

  std::vector<int> Places() const {
    std::vector<int> places;
    // Measured from 540, the middle of the 1080 wide strip.
    for (QQuickItem* item : items) places.push_back(qRound(Space::Center(item).x() - 540));
    return places;
  }

  BannerScroll* strip = Show<BannerScroll>("BannerScroll { objectName: 'strip'; width: 1080; height: 900 }");
  std::vector<QQuickItem*> items;
};

TEST_F(BannerScrollTest, StepsDragsWrapsAndShapesItsItems) {
  Add(5);
  strip->PlaceItems();
  Step();
  EXPECT_THAT(Places(), ElementsAre(-1500, -750, 0, 750, 1500));
  // The panel's own opacity of 0.8 is multiplied by the neighbor's fade, not replaced.
  EXPECT_NEAR(items[1]->childItems().first()->opacity(), 0.8 * 0.875, 0.001);
  EXPECT_NEAR(Space::Bounds(items[1]).width(), 700 * 0.9, 0.1);

  Tap("right");
  EXPECT_FALSE(strip->particle->IsPlaying());
  WaitUntil(
      "the sparkle", [this] { return strip->particle->IsPlaying(); }, 2);
  EXPECT_FALSE(items[0]->isVisible());
  Drag("strip", {-450, 0});
  Run(2);
  // Two steps of 750 take the first item from -1500 to -3000, and wrapping by 5 * 750 = 3750
  // brings it to 750.
  EXPECT_THAT(Places(), ElementsAre(750, -2250, -1500, -750, 0));
}

TEST_F(BannerScrollTest, StaysStillBeforeItIsPlacedAndWithALoneItem) {
  Add(1);
  Drag("strip", {-450, 0});
  strip->PlaceItems();
  Tap("left");
  Run(1);
  EXPECT_THAT(Places(), ElementsAre(0));
}
