/*
 * Checks delayed calls bound to a component, scrolling to a row and shuffling. Delays and
 * scrolling run on the fixture's simulated time.
 */
#include "StageFixture.h"
#include "foundation/utility/BehaviourExtentions.h"
#include "foundation/utility/ListExtensions.h"
#include "foundation/utility/UIExtensions.h"

using Extensions = StageFixture;

TEST_F(Extensions, ADelayedCallWaitsAFrameAndEndsWhenItsComponentIsHidden) {
  auto* component = AddComponent<Component>(&stage.Canvas());
  QString calls;
  BehaviourExtentions::DelayedCall(
      component, [&] { calls += "soon"; }, 0);
  BehaviourExtentions::CallWithDelay(
      component, [&] { calls += "late"; }, 2);
  EXPECT_EQ(calls, "");
  Run(1);
  // Hiding cancels the waiting call for good: showing the component again does not revive it,
  // though 3 s pass in all.
  component->setVisible(false);
  component->setVisible(true);
  Run(2);
  EXPECT_EQ(calls, "soon");
}

TEST_F(Extensions, ScrollsToARow) {
  auto* view = Show<ScrollView>("ScrollView { width: 500; height: 300; content: Column {} }");
  std::vector<QQuickItem*> rows;
  for (int i = 0; i < 10; ++i) {
    rows.push_back(Show("Item { width: 500; height: 100 }"));
    Reparent(rows.back(), view->content);
  }
  UIExtensions::ScrollToDirectChild(view, rows.front());
  EXPECT_NEAR(view->VerticalPosition(), 0.8, 0.001);
  UIExtensions::ScrollToDirectChildOverTime(view, rows.back(), 1);
  Run(0.5);
  // Half the time leaves 0.2 of the initial 0.8, so the movement is eased and not linear.
  EXPECT_NEAR(view->VerticalPosition(), 0.2, 0.001);
  Run(0.5);
  EXPECT_EQ(view->VerticalPosition(), 0);
}

TEST(ListExtensions, AShuffleReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 500; ++i) {
    std::vector list{1, 2, 3};
    ListExtensions::Shuffle(list);
    orders.insert(list);
  }
  // Three items have 3! = 6 orders; with 500 fair shuffles the chance of missing one is
  // negligible.
  EXPECT_EQ(orders.size(), 6);
}
