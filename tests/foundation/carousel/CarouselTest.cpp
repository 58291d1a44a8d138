/*
 * Fills a carousel with plain buttons and checks where they rest, which selections are reported
 * and how many clicks get through. Build makes the carousel and listens to it, while Fill can
 * replace the banners as often as a test likes. Both leave the record of visits empty, so a test
 * sees only what its own actions cause.
 */
#include "StageFixture.h"
#include "foundation/carousel/Carousel.h"
#include "platform/runtime/Space.h"

using testing::ElementsAre;

class CarouselTest : public StageFixture {
 protected:
  void Build(int count, const QString& settings = {}) {
    carousel = Show<Carousel>("Carousel { objectName: 'strip'; width: 1080; height: 600; " + settings + " }");
    carousel->OnSelectedIndexChanged.Subscribe(this, [this](int index) { visited.push_back(index); });
    Fill(count);
  }

  void Fill(int count) {
    // The exchange empties the list first, so it never holds a banner that is already destroyed.
    for (QQuickItem* banner : std::exchange(banners, {})) Destroy(banner);
    for (int i = 0; i < count; ++i) {
      auto* banner = Show<Button>("BareButton { width: 600; height: 400 }");
      banner->Clicked.Subscribe(this, [this] { ++clicks; });
      Reparent(banner, carousel->Content());
      banners.push_back(banner);
    }
    carousel->Initialize(banners);
    Step();
    // Drops any selection reported while the carousel was being filled.
    visited.clear();
  }

  std::vector<int> Places() const {
    std::vector<int> places;
    for (QQuickItem* banner : banners) places.push_back(qRound(Space::Center(banner).x() - 540));
    return places;
  }

  Carousel* carousel = nullptr;
  std::vector<QQuickItem*> banners;
  std::vector<int> visited;
  int clicks = 0;
};

TEST_F(CarouselTest, ADragSnapsToTheNearestBannerAndIsNoTapOnIt) {
  Build(5);
  EXPECT_THAT(Places(), ElementsAre(-1300, -650, 0, 650, 1300));
  // Banners are 650 apart. A drag of 260 is 0.4 of that and snaps back; the next, of 390, is 0.6
  // and goes on to banner 3.
  Drag("strip", {-260, 0});
  Run(0.3);
  EXPECT_TRUE(visited.empty());
  Drag("strip", {-390, 0});
  Run(0.3);
  // The first banner goes from -1300 to -1950 and wraps by 5 * 650 = 3250 to 1300.
  EXPECT_THAT(Places(), ElementsAre(1300, -1300, -650, 0, 650));
  EXPECT_THAT(visited, ElementsAre(3));
  EXPECT_NEAR(Space::Bounds(banners[2]).width(), 450, 0.1);
  EXPECT_EQ(clicks, 0);

  // A press without a drag also stops the advance.
  TapAt({540, 280});
  // Long enough for an automatic advance, had the press not stopped it.
  Run(7);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(visited, ElementsAre(3));
}

TEST_F(CarouselTest, QuickStepsAddUpAndEachWraps) {
  Build(3);
  carousel->leftButton->Click();
  Run(0.1);
  // Comes 0.1 s after the first click, yet both count: the last banner ends up in the middle, two
  // steps to the left with a wrap.
  carousel->leftButton->Click();
  Run(0.3);
  EXPECT_THAT(Places(), ElementsAre(650, -650, 0));
}

TEST_F(CarouselTest, ARowThatDoesNotWrapAdvancesToAndFro) {
  Build(3, "infiniteScroll: false; startFromFirstItem: true");
  EXPECT_FALSE(Shows("left"));
  // Five advances fit into 16 s, roughly one every three. The row turns round at banner 2 and
  // again at banner 0.
  Run(16);
  EXPECT_THAT(visited, ElementsAre(1, 2, 1, 0, 1));
  EXPECT_THAT(Places(), ElementsAre(-650, 0, 650));
}

TEST_F(CarouselTest, OfTwoInstantMovesTheLaterHolds) {
  Build(6);
  carousel->MoveTo(banners[0], true);
  carousel->MoveTo(banners[4], true);
  Run(0.5);
  // The move to banner 0 is not reported at all, since the second replaces it within the same
  // frame.
  EXPECT_THAT(visited, ElementsAre(4));
  EXPECT_EQ(Places()[4], 0);
}

TEST_F(CarouselTest, CanBeRefilledWithFewerBannersOrNone) {
  Build(5, "startFromLastItem: true; showIndicator: false");
  for (QQuickItem* banner : {banners[2], banners[3], banners[4]}) Destroy(banner);
  banners.resize(2);
  carousel->Initialize(banners);
  // Two banners are left, so the last one, where this carousel starts, has index 1.
  EXPECT_EQ(carousel->SelectedItemIndex(), 1);

  carousel->showIndicator = true;
  // One banner or none gives nothing to scroll: no indicators show, and neither the drag nor the
  // wait selects anything.
  for (const int count : {3, 1, 0}) {
    Fill(count);
    Drag("strip", {-400, 0});
    Run(4);
    EXPECT_EQ(carousel->IsInitialized(), count > 1);
    EXPECT_EQ(Shows("indicators"), count > 1);
    EXPECT_EQ(visited.empty(), count < 2);
    EXPECT_EQ(carousel->indicatorManager->indicatorParent->childItems().size(), count);
  }
}
