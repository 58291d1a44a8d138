/*
 * Turns a three-page menu by tab, by direct call and by named page event, and checks where the
 * pages stand, which are shown and which events were raised. Entering a page adds "+" and its name
 * to one string, leaving it adds "-", so the order of the two is checked as well.
 */
#include "StageFixture.h"
#include "foundation/menu/MenuManager.h"

using testing::ElementsAre;

class MenuManagerTest : public StageFixture {
 protected:
  MenuManagerTest() {
    // The menu member is built before this body runs. The expected texts begin with "+a", so the
    // start page must be entered after these subscriptions, during the Run below.
    for (const QString name : {"a", "b", "c"}) {
      MenuPageEvent::Named(name).OnPageEnter.Subscribe(this, [this, name] { heard += "+" + name; });
      MenuPageEvent::Named(name).OnPageExit.Subscribe(this, [this, name] { heard += "-" + name; });
    }
    Run(0.5);
  }

  MenuPage* Page(int index) const { return menu->pages[index]->page; }
  std::vector<double> Places() const { return {Page(0)->x(), Page(1)->x(), Page(2)->x()}; }

  MenuManager* menu = Show<MenuManager>(R"(MenuManager {
    width: 1000; startPage: a; animation.enableAndDisablePages: true
    pages: [PageData { page: a; menuIndicator: tabA; pageEvent: "a" },
            PageData { page: b; menuIndicator: tabB; pageEvent: "b" },
            PageData { page: c; menuIndicator: tabC; pageEvent: "c" }]
    MenuPage { id: a } MenuPage { id: b } MenuPage { id: c }
    Row { MenuIndicator { id: tabA } MenuIndicator { id: tabB } MenuIndicator { id: tabC } }
  })");
  QString heard;
};

TEST_F(MenuManagerTest, ATabSlidesOnlyThePagesThatAreLeftAndEntered) {
  EXPECT_THAT(Places(), ElementsAre(0, 1000, 1000));
  menu->pages[2]->menuIndicator->button->Click();
  // Page b lies between a and c, so it jumps to the left side at once instead of sliding through
  // the view.
  EXPECT_THAT(Places(), ElementsAre(0, -1000, 1000));
  EXPECT_TRUE(Page(0)->isVisible());
  Run(0.3);
  EXPECT_THAT(Places(), ElementsAre(-1000, -1000, 0));
  EXPECT_FALSE(Page(0)->isVisible());
  EXPECT_FALSE(menu->pages[0]->menuIndicator->property("active").toBool());
  EXPECT_TRUE(menu->pages[2]->menuIndicator->property("active").toBool());
  // Choosing the page already shown must add no event.
  menu->SetPage(Page(2));
  EXPECT_EQ(heard, "+a-a+c");
}

TEST_F(MenuManagerTest, AQuickReturnKeepsThePageShown) {
  menu->SetPage(Page(1));
  Run(0.1);
  // The first slide is still under way; its end must not hide page a, which has become the current
  // page again.
  menu->SetPage(Page(0));
  Run(0.5);
  EXPECT_TRUE(Page(0)->isVisible());
  EXPECT_FALSE(Page(1)->isVisible());
  EXPECT_THAT(Places(), ElementsAre(0, 1000, 1000));
}

TEST_F(MenuManagerTest, AChannelTurnsOnlyAnEnabledMenu) {
  MenuPageEvent::Named("b").SwitchToThisPage();
  menu->setVisible(false);
  // The menu is hidden by now, so c is never entered.
  MenuPageEvent::Named("c").SwitchToThisPage();
  EXPECT_EQ(heard, "+a-a+b");
}
