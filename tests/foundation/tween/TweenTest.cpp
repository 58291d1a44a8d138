/*
 * Checks easing curves against known values, and tweens for their timing, their waiters and the
 * ways they can end. Start writes the running number into value, and Await counts in resumed how
 * many waiting coroutines got past their co_await. Together they tell a finished tween from one
 * that was cut short.
 */
#include "StageFixture.h"
#include "foundation/tween/Tween.h"
#include "foundation/utility/Statics.h"

TEST(EaseFunction, EveryCurveRunsFromZeroToOneThroughItsKnownPoints) {
  // At a quarter and at three quarters of the time, in the order of EaseType.
  const std::vector<std::pair<float, float>> points{
      {0.2500, 0.7500},  {0.0761, 0.6173}, {0.1464, 0.8536},  {0.3827, 0.9239}, {0.0625, 0.5625},
      {0.1250, 0.8750},  {0.4375, 0.9375}, {0.0156, 0.4219},  {0.0625, 0.9375}, {0.5781, 0.9844},
      {0.0039, 0.3164},  {0.0312, 0.9688}, {0.6836, 0.9961},  {0.0055, 0.1768}, {0.0156, 0.9844},
      {0.8232, 0.9945},  {0.0318, 0.3386}, {0.0670, 0.9330},  {0.6614, 0.9682}, {-0.0641, 0.1826},
      {-0.0997, 1.0997}, {0.8174, 1.0641}, {-0.0055, 0.0884}, {0.0120, 0.9880}, {0.9116, 1.0055},
      {0.0273, 0.5273},  {0.1172, 0.8828}, {0.4727, 0.9727},
  };
  const auto types = Statics::GetEnumValues<EaseType>();
  // Rows belong to curves by position, so a new or moved EaseType needs its row in the same place.
  // This must stop the test on a mismatch, as the loop indexes both lists.
  ASSERT_EQ(types.size(), points.size());
  for (size_t i = 0; i < types.size(); ++i) {
    SCOPED_TRACE(i);
    const auto curve = EaseFunction::Get(types[i]);
    EXPECT_NEAR(curve(0), 0, 1e-6);
    EXPECT_NEAR(curve(0.25), points[i].first, 1e-4);
    EXPECT_NEAR(curve(0.75), points[i].second, 1e-4);
    EXPECT_NEAR(curve(1), 1, 1e-6);
  }
  // With 28 curves numbered from 0, this is the first number without one.
  EXPECT_THROW(EaseFunction::Get(static_cast<EaseType>(28)), Failure);
}

class TweenTest : public StageFixture {
 protected:
  // The line after co_await is reached only if the task completes; a coroutine freed while waiting
  // never counts.
  Task Await(Task task) {
    co_await task;
    ++resumed;
  }

  Tween& Start(double to, double seconds) {
    return Tween::Create(
        target, 0, to, [this](double next) { value = next; }, seconds);
  }

  QQuickItem* target = Show("Item { visible: false }");
  // Starts outside the range of the tweens, so a first write of 0 can be told from no write.
  double value = -1;
  int resumed = 0;
};

TEST_F(TweenTest, StartsAtOnceRestsWhileHiddenAndEndsExactly) {
  Await(Start(10, 1).Ease(EaseType::QuadIn).Task());
  EXPECT_EQ(value, 0);
  Run(0.5);
  target->setVisible(false);
  Run(5);
  // Half the time under QuadIn gives 10 * 0.5 * 0.5 = 2.5; the 5 s spent hidden add nothing.
  EXPECT_NEAR(value, 2.5, 0.001);
  EXPECT_EQ(resumed, 0);
  target->setVisible(true);
  Run(0.5);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(resumed, 1);
}

TEST_F(TweenTest, ItsWaiterIsFreedWithoutResumingWhenItIsCutShort) {
  // A new delay on the same target ends the tween before it, and so does the loss of the target.
  // Destroying must come last, since the next round would need the target.
  const std::function<void()> cuts[] = {[this] { Tween::Delay(target, 0.1); }, [this] { Destroy(target); }};
  for (const auto& cut : cuts) {
    const Task waiter = Await(Start(10, 1).Task());
    Run(0.5);
    cut();
    Run(1);
    EXPECT_NEAR(value, 5, 0.001);
    // The waiter is over although resumed stays 0: its coroutine was dropped, not continued.
    EXPECT_FALSE(waiter.IsRunning());
  }
  EXPECT_EQ(resumed, 0);
}

TEST_F(TweenTest, AVectorTweenRunsBesideAnother) {
  QVector3D place;
  Start(10, 1);
  // A tween of another value type on the same target leaves the first running, and a duration of 0
  // still delivers the end value.
  Tween::Create(
      target, QVector3D(), QVector3D(1, 2, 3), [&](QVector3D next) { place = next; }, 0);
  Run(1);
  EXPECT_EQ(place, QVector3D(1, 2, 3));
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, AFailingCallbackEndsIt) {
  const ExpectedError error("broken");
  Await(Tween::Create(
            target, 0, 1,
            [](double next) {
              // The first call passes 0 and gets through, so the failure comes from a later frame
              // and not from Create.
              if (next > 0) throw Failure("broken");
            },
            1)
            .Task());
  Run(2);
  EXPECT_TRUE(WasLogged("error in tween"));
  EXPECT_EQ(resumed, 0);
}
