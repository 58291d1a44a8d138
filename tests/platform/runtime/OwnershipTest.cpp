/*
 * Checks that work started for an owner ends with it, whether it is a coroutine, a tween, a
 * delayed call or an event subscription. The shared count serves twice: its value tells which
 * steps ran, and its use count tells whether waiting coroutines still hold a copy.
 */
#include "StageFixture.h"
#include "platform/runtime/Tweens.h"
#include "platform/runtime/Wait.h"
#include "platform/ui/Button.h"

using testing::ElementsAre;

namespace {

// Shows that a coroutine's frame was freed.
using Witness = std::shared_ptr<int>;

// The unnamed owner ties the coroutine to a life, though the body never uses it. The count comes
// by value, so that a suspended frame holds a share of it.
Task CountAfter(const Owner&, Task step, Witness count) {
  co_await step;
  ++*count;
}

Task DestroyThenWait(const Owner&, QQuickItem* self, Witness count) {
  co_await NextFrame();
  Destroy(self);
  ++*count;
  co_await NextFrame();
  ++*count;
}

Routine CountLater(const Owner&, Witness count) {
  co_await Wait(1);
  ++*count;
}

Async<int> Divide(const Owner&, int by) {
  co_await NextFrame();
  if (by == 0) throw Failure("by zero");
  co_return 12 / by;
}

Task Collect(const Owner& owner, int by, QStringList& results) {
  try {
    results << QString::number(co_await Divide(owner, by));
  } catch (const Failure& failure) {
    results << failure.what();
  }
}

struct Listener : Owner {
  void Hear(int value) { heard.push_back(value); }
  std::vector<int> heard;
};

class Ownership : public StageFixture {
 protected:
  Button* button = Show<Button>("Button { objectName: 'button' }");
  Witness count = std::make_shared<int>();
};

TEST_F(Ownership, WaitsTweensAndCallsEndWithTheirOwnerAndAreFreed) {
  const Task wait = CountAfter(*button, ::Wait(1), count);
  // This coroutine belongs to the test, which lives on, but it waits for a task of the button.
  // That task will never finish, so the waiting frame must be freed too.
  CountAfter(*this, wait, count);
  CountAfter(*button, Tweens::Fade(button, button, 0, 1).OnComplete([count = count] { ++*count; }), count);
  // Here only the scaled item dies, not the owner, and the tween must still end.
  CountAfter(*this, Tweens::Scale(this, button, 2, 1), count);
  Tweens::DelayedCall(button, 1, [count = count] { ++*count; });
  Run(0.5);

  const QPointer freed = button;
  Destroy(button);
  // The button must count as dead at once, while the object itself need only be gone after the
  // next run.
  EXPECT_FALSE(IsAlive(freed));
  Run(1);
  EXPECT_FALSE(freed);
  EXPECT_EQ(*count, 0);
  EXPECT_EQ(count.use_count(), 1);
}

TEST_F(Ownership, ACoroutineThatDestroysItsOwnerRunsOnToItsNextWaitOnly) {
  DestroyThenWait(*button, button, count);
  Run(0.1);
  // The line after Destroy still ran, but not the one after the second wait.
  EXPECT_EQ(*count, 1);
  EXPECT_EQ(count.use_count(), 1);
}

TEST_F(Ownership, AButtonMayDestroyItselfInItsTapHandler) {
  button->Clicked.Subscribe(this, [&] { Destroy(button); });
  // This handler belongs to the button, which the one before it has just destroyed, so it must be
  // passed over.
  button->Clicked.Subscribe(button, [&] { ++*count; });
  Tap("button");
  EXPECT_FALSE(Shows("button"));
  EXPECT_EQ(*count, 0);
}

TEST_F(Ownership, ATweenMayDestroyItsOwnerInMidFlight) {
  Tweens::Value(button, 0, 1, 1, [&](double value) {
    ++*count;
    if (value > 0) Destroy(button);
  }).OnComplete([] { FAIL(); });
  Run(2);
  // One call in all: the first value is already above 0, and none follows the Destroy.
  EXPECT_EQ(*count, 1);
}

TEST_F(Ownership, DisablingStopsRoutinesButNotTasks) {
  CountLater(*button, count);
  CountAfter(*button, ::Wait(1), count);
  button->setVisible(false);
  button->setVisible(true);
  Run(1.1);
  // Hiding the button for a moment ends the Routine for good, so the 1 comes from the Task.
  EXPECT_EQ(*count, 1);
}

TEST_F(Ownership, AnAbandonedPromiseFreesThoseThatWait) {
  // The promise is a temporary that dies at the end of this statement, unresolved.
  CountAfter(*this, Promise<>().Future(), count);
  EXPECT_EQ(count.use_count(), 1);
  const Promise<> kept;
  CountAfter(*this, kept.Future(), count);
  // Resolving runs the waiting coroutine within this call; no step is needed before the count is
  // checked.
  kept.Resolve();
  EXPECT_EQ(*count, 1);
}

TEST_F(Ownership, AnErrorReachesTheAwaiterOrElseIsReported) {
  QStringList results;
  Collect(*this, 4, results);
  Collect(*this, 0, results);
  Step();
  EXPECT_THAT(results, ElementsAre("3", "by zero"));

  // Nobody awaits the next call, so its error is expected as a report instead.
  const ExpectedError unawaited("by zero");
  Divide(*this, 0);
  Step();
}

TEST(Event, ARaiseCallsThosePresentWhenItBeganExceptTheDead) {
  Event<int> event;
  Listener first, leaving, joining;
  auto dying = std::make_unique<Listener>();
  // In the first raise this handler kills one listener, takes away one of the two subscriptions of
  // leaving and adds joining. That raise still calls leaving twice and joining not at all; the
  // second calls each once.
  event.SubscribeOnce(&first, [&] {
    dying.reset();
    event.Unsubscribe(&leaving, &Listener::Hear);
    event.Subscribe(&joining, &Listener::Hear);
  });
  event.Subscribe(dying.get(), &Listener::Hear);
  event.Subscribe(&leaving, &Listener::Hear);
  event.Subscribe(&leaving, &Listener::Hear);

  event.Raise(1);
  event.Raise(2);
  EXPECT_THAT(leaving.heard, ElementsAre(1, 1, 2));
  EXPECT_THAT(joining.heard, ElementsAre(2));
}

TEST(Event, UnsubscribingTakesTheLatestLivingSubscription) {
  Event<int> event;
  Listener listener;
  event.Subscribe(&listener, &Listener::Hear);
  listener.DropAll();
  event.Subscribe(&listener, &Listener::Hear);
  event.Subscribe(&listener, &Listener::Hear);
  // The dropped subscription must not be the one taken here. Two are alive, so one remains to hear
  // the 1, and the second Unsubscribe removes that.
  event.Unsubscribe(&listener, &Listener::Hear);
  event.Raise(1);
  event.Unsubscribe(&listener, &Listener::Hear);
  event.Raise(2);
  EXPECT_THAT(listener.heard, ElementsAre(1));
  EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
