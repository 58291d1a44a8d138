/*
 * Drives a three-page pager through a tap on the tab already on, a tap on another tab and a direct
 * call. The two subscriptions made before the first tap record tab changes and input blocks in
 * order, so the final comparisons cover the whole run.
 */
#include "StageFixture.h"
#include "app/scenes/SceneLoader.h"
#include "home/navigation/TabScroller.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Space.h"

using TabPager = StageFixture;

TEST_F(TabPager, SlidesEachPageInFromItsSideWithInputBlocked) {
  auto* pager = Show<TabScroller>(R"(TabScroller {
    id: root; width: 1080; height: 900
    holder: root; bufferHolder: buffers; inactiveHolder: waiting
    menuItems: [left, home, right]; tabToggles: [first, second, third]
    Item { id: buffers; Item { Item { id: home; objectName: "home"; width: 1080; height: 500 } } Item {} }
    Item {
      id: waiting; visible: false
      Item { id: left; objectName: "tournament"; width: 1080; height: 500 }
      Item { id: right; objectName: "shop"; width: 1080; height: 500 }
    }
    ToggleGroup { id: tabs }
    Row {
      y: 600
      Toggle { id: first; objectName: "first"; group: tabs }
      Toggle { id: second; objectName: "second"; group: tabs; isOn: true }
      Toggle { id: third; group: tabs }
    }
    MenuTabToggle { toggle: second; animator: Animations { objectName: "look"; property bool select } }
  })");
  std::vector<MenuTab> changes;
  std::vector<bool> blocks;
  Shared<TabChangeEvent>().TabChanged.Subscribe(this, [&](MenuTab tab) { changes.push_back(tab); });
  Shared<SceneLoader>().RayCastBlockChanged.Subscribe(this, [&](bool on) { blocks.push_back(on); });
  // This tab is already on, so the tap lights its look but adds no entry to either list.
  Tap("second");
  const QObject* look = pager->findChild<QObject*>("look");
  EXPECT_TRUE(look->property("select").toBool());

  Tap("first");
  // Checked before Run lets the slide finish: the first page must still be left of x 0.
  EXPECT_LT(Space::Bounds(Wait("tournament")).x(), 0);
  Run(1);
  EXPECT_FALSE(Shows("home") || look->property("select").toBool());
  // Goes from the first page to the third without a tap, so the page enters from the right.
  pager->ShowShop();
  EXPECT_GT(Space::Bounds(Wait("shop")).x(), 0);
  Run(1);
  EXPECT_EQ(Space::Bounds(Wait("shop")).x(), 0);
  EXPECT_THAT(changes, testing::ElementsAre(MenuTab::Tournament, MenuTab::Shop));
  // Two slides, each giving true and then false.
  EXPECT_THAT(blocks, testing::ElementsAre(true, false, true, false));
}
