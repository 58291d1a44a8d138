/*
 * Checks the runtime that components rest on: their life cycle, animations, layers, reparenting,
 * delays and the fit of the canvas. Time moves only as the tests step it, through Run, Step or
 * FrameLoop::Step, so moments and counts can be compared with exact or nearly exact numbers.
 */
#include <QQuickWindow>

#include "StageFixture.h"
#include "platform/runtime/Animator.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Layers.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Tweens.h"
#include "platform/ui/Button.h"

namespace {

// Writes down its callbacks as words, so that a whole life can be compared as one string.
class Probe : public Component {
 public:
  QStringList calls;
  int fixedSteps = 0;

 private:
  void OnCreated() override {
    calls << "created";
    RequestFrames();
    RequestFixedSteps();
  }
  void OnEnabled() override { calls << "enabled"; }
  void OnStarted() override { calls << "started"; }
  void OnFrame() override {
    // Frames in a row leave a single entry, however many they are. The list is never empty here,
    // since "created" comes first.
    if (calls.last() != "frame") calls << "frame";
  }
  void OnFixedStep() override { ++fixedSteps; }
  void OnDisabled() override { calls << "disabled"; }
  void OnDestroyed() override { calls << "destroyed"; }
};

using Runtime = StageFixture;

TEST_F(Runtime, AComponentsLifeFollowsItsAncestors) {
  QQuickItem* parent = Show("Item { visible: false }");
  auto* probe = AddComponent<Probe>(parent);
  Run(1);
  parent->setVisible(true);
  Run(1);
  // One visible second at 0.02 s a step. The hidden second before it must add nothing, or this
  // would be near 100.
  EXPECT_NEAR(probe->fixedSteps, 50, 1);
  parent->setVisible(false);
  Step();
  parent->setVisible(true);
  Destroy(parent);
  // Showing the parent again enables the probe a second time but does not start it again. No frame
  // runs between that and Destroy, so none is listed there.
  EXPECT_EQ(probe->calls.join(' '), "created enabled started frame disabled enabled disabled destroyed");
}

TEST_F(Runtime, AnimationMomentsComeOnceOnTheSteppedClockDrawnOrNot) {
  auto* animator = Show<Animator>(R"(Animations {
    id: root; visible: false
    signal open
    onOpen: opening.start()
    SequentialAnimation {
      id: opening
      PauseAnimation { duration: 600000 }
      AnimationMoment { animator: root; name: "Opened" }
      PauseAnimation { duration: 10 }
    }
  })");
  std::vector<double> times;
  animator->OnMoment("Opened", this, [&] { times.push_back(Clock::Time()); });
  // The trigger "Open" reaches the signal open, whose handler starts the animation, although the
  // item is hidden.
  animator->SetTrigger("Open");
  // The pause lasts 600 s; the 5 s beyond it would reveal a moment that is reported twice.
  Run(605);
  EXPECT_THAT(times, testing::ElementsAre(testing::DoubleNear(600, 0.1)));
  EXPECT_THROW(animator->SetBool("misspelt", true), Failure);
}

TEST_F(Runtime, ALiftedItemTakesTapsOverLaterOnesAndStillFollowsItsParent) {
  QQuickItem* parent = Show("Item { x: 100; Button { objectName: 'button'; x: 50 } }");
  Show("Layered { sortingLayer: Layered.Tumbik; PointerArea { width: 1080; height: 1920 } }");
  const Ref<Button> button = Get<Button>("button");
  int taps = 0;
  button->Clicked.Subscribe(this, [&] { ++taps; });
  // The layered area covers the button, so this tap must not count. The single tap at the end is
  // the one after the lift.
  TapOver("button");
  Layers::Lift(button, Layer::Dialog);
  parent->setX(300);
  Step();
  // The parent's new 300 plus the button's own 50.
  EXPECT_EQ(Space::Bounds(button).x(), 350);
  TapOver("button");
  EXPECT_EQ(taps, 1);

  parent->setVisible(false);
  EXPECT_FALSE(button->isVisible());
  Destroy(parent);
  EXPECT_FALSE(button);
}

TEST_F(Runtime, ReparentingCanKeepThePlaceOnScreen) {
  QQuickItem* item = Show("Item { x: 200; y: 300; width: 100; height: 60 }");
  QQuickItem* parent = Show("Item { x: 500; width: 80; height: 80; scale: 2; rotation: 30 }");
  const QRectF before = Space::Bounds(item);
  ReparentInPlace(item, parent);
  EXPECT_LT((Space::Bounds(item).topLeft() - before.topLeft()).manhattanLength(), 0.01);
  // The parent doubles and turns its children, so the width stays 100 only if the item's own scale
  // and rotation make up for it.
  EXPECT_NEAR(Space::Bounds(item).width(), 100, 0.01);
}

TEST_F(Runtime, ADelayOfNothingIsStillDeferredAndAStallIsClamped) {
  bool called = false;
  Tweens::DelayedCall(this, 0, [&] { called = true; });
  EXPECT_FALSE(called);
  FrameLoop::Step(30);
  EXPECT_TRUE(called);
  // The frame is told of less than half a second, while the monotonic clock takes the whole 30 s.
  EXPECT_LT(Clock::FrameTime(), 0.5);
  EXPECT_EQ(Clock::Monotonic(), 30);
}

TEST_F(Runtime, TheCanvasFitsAnyWindow) {
  // A window wider than 9:16 keeps its height and leaves room at the sides: 1024 * 9 / 16 = 576,
  // and (768 - 576) / 2 = 96. A taller one is filled entirely.
  const std::pair<QSize, QRectF> cases[] = {
      {{540, 1200}, {0, 0, 540, 1200}}, {{768, 1024}, {96, 0, 576, 1024}}, {{270, 480}, {0, 0, 270, 480}}};
  for (const auto& [window, expected] : cases) {
    stage.Window().resize(window);
    Step();
    EXPECT_EQ(stage.Canvas().width(), 1080);
    EXPECT_EQ(stage.Canvas().mapRectToScene({{}, stage.Canvas().size()}).toRect(), expected);
  }
}

// The tiles beside a narrow canvas must line up with the canvas's own, unveiled: each pixel beside the canvas
// matches the one a tile further in.
TEST_F(Runtime, TheWindowsSidesCarryOnTheCanvasTiles) {
  Show("Backdrop {}");
  stage.Window().resize(768, 1024);
  Step();
  const QImage shot = stage.Window().grabWindow();
  const int left = 96, right = 96 + 576, tile = 144;
  int differing = 0;
  for (int y = 0; y < 1024; y += 7) {
    for (int x = 0; x < 40; ++x) {
      differing += shot.pixel(left - 1 - x, y) != shot.pixel(left + tile - 1 - x, y);
      differing += shot.pixel(right + x, y) != shot.pixel(right - tile + x, y);
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
