/*
 * Flies currency icons to a target in simulated time and checks landing order, final state and
 * what happens when something disappears on the way. Callbacks write into one string, a digit per
 * landed icon and "!" at the end, so a single comparison covers both calls and order.
 */
#include "StageFixture.h"
#include "foundation/currency/CurrencyAnimator.h"
#include "platform/runtime/Space.h"

class CurrencyFlight : public StageFixture {
 protected:
  void Fly(int amount) {
    CurrencyAnimator::SpawnAndAnimateCurrencies(
        &caller, Templates::Get("PageDot"), {500, 1000}, amount, layer, target, {}, [this] { heard += "!"; },
        [this](int index) { heard += QString::number(index); });
  }

  QQuickItem* layer = Show("Item {}");
  QQuickItem* target = Show("Item { x: 100; y: 100; width: 100; height: 100 }");
  Owner caller;
  QString heard;
};

TEST_F(CurrencyFlight, IconsLandInOrderAndPunchTheTarget) {
  // A flight of nothing reports nothing, not even its end: the one "!" heard below belongs to the
  // flight of five.
  Fly(0);
  Fly(5);
  Run(1.55);
  EXPECT_EQ(heard, "0123");
  Run(0.05);
  EXPECT_EQ(heard, "01234!");
  WaitUntil(
      "the punch", [this] { return target->scale() > 1.05; }, 0.05);
  Run(0.1);
  EXPECT_EQ(target->scale(), 1);
  EXPECT_TRUE(layer->childItems().isEmpty());
}

TEST_F(CurrencyFlight, PooledIconsAreHiddenWhereTheTargetWas) {
  QQuickItem* icon = Show("Item { width: 40; height: 40; visible: false }");
  CurrencyAnimator::SpawnFromPoolAndAnimateCurrencies(
      this, {icon}, {500, 1000}, target, CurrencyAnimationOptions{.destroyCurrencyAfterAnimation = false});
  Run(0.5);
  EXPECT_TRUE(icon->isVisible());
  // The icon still ends at (150, 150), the centre of the target's old place, so the destination is
  // fixed before this move.
  target->setX(800);
  Run(1);
  EXPECT_FALSE(icon->isVisible());
  EXPECT_EQ(Space::Center(icon), QPointF(150, 150));
  EXPECT_EQ(icon->scale(), 0.5);
}

TEST_F(CurrencyFlight, WhatIsDestroyedOnTheWayIsSkipped) {
  // Dropping the caller silences the callbacks, while losing the target or an icon still lets both
  // indices and the end be reported.
  const std::pair<std::function<void()>, QString> losses[] = {
      {[this] { caller.DropAll(); }, ""},
      {[this] { Destroy(target); }, "01!"},
      {[this] { Destroy(layer->childItems().last()); }, "01!"},
  };
  // In the burst, and in the flight.
  for (const double when : {0.2, 0.8}) {
    for (const auto& [lose, expected] : losses) {
      // One of the losses destroys the target, so each round needs a new one.
      target = Show("Item {}");
      Fly(2);
      Run(when);
      lose();
      Run(2);
      EXPECT_EQ(std::exchange(heard, {}), expected);
      EXPECT_TRUE(layer->childItems().isEmpty());
    }
  }
}
