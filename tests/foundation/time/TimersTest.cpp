/*
 * Checks the server clock, the frame time, two kinds of timer and the main-thread queue against a
 * simulated clock. Clock::Skip lets time pass without frames, Clock::ShiftDevice moves the
 * device's clock, and Run and Step play frames. Both timers write their seconds and a "!" for the
 * end into one string, so tests should clear it between rounds.
 */
#include "StageFixture.h"
#include "foundation/time/CountDownTimer.h"
#include "foundation/time/ExecuteOnMainThread.h"
#include "foundation/time/NetworkTime.h"
#include "foundation/time/TickTimer.h"
#include "foundation/time/TickTimerManager.h"
#include "foundation/time/TimeManager.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FrameLoop.h"

using namespace std::chrono_literals;

class Timers : public StageFixture {
 protected:
  Timers() {
    tickTimer->SecondChange.Subscribe(this, [this](int seconds) { heard += QString::number(seconds); });
    tickTimer->Finish.Subscribe(this, [this] { heard += "!"; });
    countDown->OnSecondChanged.Subscribe(this,
                                         [this] { heard += QString::number(countDown->RemainingSecond()); });
    countDown->OnEnded.Subscribe(this, [this] { heard += "!"; });
    Step();
  }

  // The managers share one parent, so that a test can take them all away at once while the timers
  // live on.
  QQuickItem* root = Show("Item { TimeManager {} TickTimerManager {} ExecuteOnMainThread {} }");
  TickTimer* tickTimer = Show<TickTimer>("TickTimer { visible: false }");
  std::unique_ptr<CountDownTimer> countDown = std::make_unique<CountDownTimer>();
  QString heard;
};

TEST_F(Timers, TheServersClockRunsDuringSuspendAndIgnoresTheDevices) {
  EXPECT_LT(NetworkTime::Now() - NetworkTime::earliest, 1s);
  NetworkTime::UpdateTime(1'000'000);
  Clock::ShiftDevice(5h);
  Clock::Skip(30s);
  // 1,000,000 ms plus the 30 s skipped; the 5 h shift of the device's clock leaves no trace.
  EXPECT_EQ(ToUnixMillis(NetworkTime::Now()), 1'030'000);
}

TEST_F(Timers, AServersClockFromAfarIsHeldToTheYears1To9999) {
  const std::pair<qint64, qint64> cases[] = {{std::numeric_limits<qint64>::max(), latestUnixMillis},
                                             {std::numeric_limits<qint64>::min(), earliestUnixMillis},
                                             {-1'000, -1'000}};
  for (const auto& [clock, held] : cases) {
    NetworkTime::UpdateTime(clock);
    Clock::Skip(30s);
    // The limit applies to the reading received, not to the running clock, which goes on 30 s past
    // it.
    EXPECT_EQ(ToUnixMillis(NetworkTime::Now()), held + 30'000) << clock;
  }
}

TEST_F(Timers, APauseIsCountedOnce) {
  Application::SetPaused(true);
  Clock::Skip(30s);
  Application::SetPaused(false);
  Step();
  // The first frame after the pause carries all 30 s, and the next is an ordinary frame again.
  EXPECT_NEAR(TimeManager::DeltaTime(), 30, 0.05);
  Step();
  EXPECT_EQ(TimeManager::DeltaTime(), FrameLoop::frameSeconds);
}

TEST_F(Timers, ATickTimerStepsAtOnceAndThenWithTheDevicesClock) {
  tickTimer->StartTimer(1);
  Run(2);
  tickTimer->StartTimer(9);
  tickTimer->StartTimer(9);
  // A start reports the seconds left after a first step: nothing but the end for 1, and 8 for 9.
  // Starting again repeats the 8.
  EXPECT_EQ(heard, "!88");
  Clock::Skip(3s);
  Step();
  // A jump of 3 s reports every second it passes, not just the last.
  EXPECT_EQ(heard, "!88765");
  // Set back by 10 s, the timer stays silent until the clock has caught up, and then counts on
  // from 5.
  Clock::ShiftDevice(-10s);
  Run(10);
  EXPECT_EQ(heard, "!88765");
  Run(10);
  EXPECT_EQ(heard, "!887654321!");
}

TEST_F(Timers, AnEndHandlerCanStartTheNextRun) {
  // SubscribeOnce keeps the second finish from starting a third run. This handler was added after
  // the fixture's, so "!" is written before the new run reports its 2.
  tickTimer->Finish.SubscribeOnce(this, [this] { tickTimer->StartTimer(3); });
  tickTimer->StartTimer(2);
  Run(5);
  EXPECT_EQ(std::exchange(heard, {}), "1!21!");

  countDown->OnEnded.SubscribeOnce(this, [this] { countDown->StartCountDown(2); });
  countDown->StartCountDown(1);
  Run(5);
  // Unlike the tick timer, a countdown reports its starting value: 1 and the end, then 2, 1 and
  // the end.
  EXPECT_EQ(heard, "1!21!");
}

TEST_F(Timers, ATickTimerOutlivesItsManager) {
  tickTimer->StartTimer(5);
  Destroy(root);
  // Without its manager the timer stops reporting but can still be destroyed normally.
  Run(2);
  Destroy(tickTimer);
  Step();
  EXPECT_EQ(heard, "4");
}

TEST_F(Timers, ACountDownRestartsOnlyByForce) {
  countDown->StartCountDown(9);
  Run(1.5);
  countDown->StartCountDown(5);
  // The unforced start with 5 was ignored. This one reports 1.5 and 0.5 and ends on the second
  // whole tick, after 2 s and not 1.5.
  countDown->StartCountDown(1.5, true);
  Run(1.9);
  EXPECT_EQ(heard, "981.50.5");
  Run(0.1);
  EXPECT_EQ(heard, "981.50.5!");
  EXPECT_FALSE(countDown->IsRunning());
}

TEST_F(Timers, QueuedTicksSkipADisposedOrDeletedCountDown) {
  // Deleting comes last, because it leaves no countdown for another round.
  const std::function<void()> endings[] = {[this] { countDown->Dispose(); }, [this] { countDown.reset(); }};
  for (const auto& end : endings) {
    countDown->StartCountDown(5);
    Clock::Skip(2s);
    // Runs ahead of the ticks that the next frame queues.
    ExecuteOnMainThread::AddToQueue(end);
    Run(6);
    EXPECT_EQ(std::exchange(heard, {}), "5");
  }
}

TEST_F(Timers, OneQueueServesOtherThreadsAcrossAReload) {
  Destroy(root);
  // The executor declared here does not stay under its parent, yet the queue is still served after
  // the first root is gone.
  EXPECT_TRUE(Show("Item { ExecuteOnMainThread {} }")->childItems().isEmpty());
  std::jthread([this] {
    ExecuteOnMainThread::AddToQueue({});
    // The inner action joins the end of the queue while the queue is being run, so "b" follows "a"
    // within the same Step. The empty action before it is passed over.
    ExecuteOnMainThread::AddToQueue([this] { ExecuteOnMainThread::AddToQueue([this] { heard += "b"; }); });
    ExecuteOnMainThread::AddToQueue([this] { heard += "a"; });
  }).join();
  Step();
  EXPECT_EQ(heard, "ab");
}

TEST(WholeSeconds, ATimeFromAfarIsHeldWithinACountdownsRange) {
  const struct {
    double seconds;
    // Fractions are cut towards zero, the result is held to a billion either way, and NaN becomes
    // 0.
    int whole;
  } cases[] = {{59.9, 59}, {-2.5, -2}, {1.1e12, 1'000'000'000}, {-1e300, -1'000'000'000}, {std::nan(""), 0}};
  for (const auto& [seconds, whole] : cases) EXPECT_EQ(WholeSeconds(seconds), whole) << seconds;
  EXPECT_EQ(WholeSeconds(Millis(qint64{1} << 50)), 1'000'000'000);
}

TEST(SpanFromMillis, ASpanFromAfarCanBeAddedToATimeFromAfar) {
  constexpr qint64 longest = std::numeric_limits<qint64>::max();
  // Both operands are already at their limits, so the conversions must leave room for the sum not
  // to overflow.
  const Moment latest = FromUnixMillis(longest) + SpanFromMillis(longest);
  const Moment earliest = FromUnixMillis(-longest) + SpanFromMillis(-longest);
  EXPECT_GT(latest, FromUnixMillis(longest));
  EXPECT_LT(earliest, FromUnixMillis(-longest));
  EXPECT_EQ(SpanFromMillis(-90'000), -90s);
}
