/*
 * Checks switches, toggles, a shine effect, a cutout and the passing on of pointer gestures, each
 * on a live stage. Where the look matters, the window is rendered and single pixels are compared,
 * so visual changes need time or a Step before they are read.
 */
#include <QQuickWindow>

#include "StageFixture.h"
#include "foundation/widgets/Shine.h"
#include "foundation/widgets/ToggleButtons.h"

class Widgets : public StageFixture {
 protected:
  // Takes canvas coordinates and maps them to the window before picking the pixel. Each call
  // renders the window anew.
  QColor ColorAt(QPointF place) {
    return stage.Window().grabWindow().pixelColor(stage.Canvas().mapToScene(place).toPoint());
  }
};

TEST_F(Widgets, ASwitchTurnedBackTakesOnlyAsLongAsTheWayLeft) {
  auto* toggle = Show<ToggleButtonMode2>("ToggleButtonMode2 { isOn: true }");
  Step();
  EXPECT_TRUE(toggle->onObj->isVisible());
  // With the knob put halfway, the way back is still under way after 0.2 s and done by 0.25 s.
  toggle->movingButton->setX(toggle->onState->x() * 0.5);
  toggle->Click();
  Run(0.2);
  EXPECT_GT(toggle->movingButton->x(), 0);
  Run(0.05);
  EXPECT_EQ(toggle->movingButton->x(), 0);

  // Skipping the notification must not skip the movement or the change of look.
  toggle->SetIsOnWithoutNotify(true);
  Run(0.5);
  EXPECT_EQ(toggle->movingButton->x(), toggle->onState->x());
  EXPECT_TRUE(toggle->onObj->isVisible());
  EXPECT_EQ(toggle->onObj->opacity(), 1);
}

TEST_F(Widgets, ATickShowsFromTheStartButASwappedPairOnlyAfterAChange) {
  auto* toggle = Show<ToggleButtonMode1>(R"(ToggleButtonMode1 { isOn: true
    ToggleValueChanged { selectedObject: Item {} unselectedObject: Item { visible: true } } })");
  const auto* pair = FindComponent<ToggleValueChanged>(toggle);
  Step();
  EXPECT_TRUE(toggle->onObj->isVisible());
  // The pair keeps its declared visibility until the first change, even though the toggle starts
  // switched on.
  EXPECT_TRUE(IsActiveSelf(pair->unselectedObject));
  toggle->Click();
  EXPECT_FALSE(toggle->onObj->isVisible());
  EXPECT_FALSE(IsActiveSelf(pair->selectedObject));
}

TEST_F(Widgets, AShineCrossesOnlyThePictureAndLeavesItAsItWas) {
  auto* shine = Show<Shine>("Shine { art: 'effects/coin'; width: 400; height: 400 }");
  const QColor plain = ColorAt({200, 200});
  // This point lies inside the item's square but outside the picture, so the shine must not
  // brighten it.
  const QColor corner = ColorAt({396, 4});
  shine->Show();
  Run(0.25);
  EXPECT_GT(ColorAt({200, 200}).lightness(), plain.lightness() + 30);
  EXPECT_EQ(ColorAt({396, 4}), corner);
  Run(0.3);
  EXPECT_EQ(ColorAt({200, 200}), plain);
}

TEST_F(Widgets, ACutoutsHoleFollowsItsMask) {
  auto* cutout = Show(R"(CutoutMaskImage { width: 600; height: 200; color: "red"; mask: hole
    Item { id: hole; width: 200; height: 200 } })");
  Step();
  EXPECT_NE(ColorAt({100, 100}), QColor(Qt::red));
  // The hole moves from 0-200 to 400-600, so the point at 100 is covered again and the one at 500
  // opens.
  cutout->childItems().first()->setX(400);
  Step();
  EXPECT_EQ(ColorAt({100, 100}), QColor(Qt::red));
  EXPECT_NE(ColorAt({500, 100}), QColor(Qt::red));
}

TEST_F(Widgets, AGestureIsPassedToWhatLiesUnderneathIfAnything) {
  auto* under = Show<PointerArea>("PointerArea { width: 400; height: 400 }");
  Show("PassOnPointerEvent { width: 1000; height: 400 }");
  QString heard;
  under->Tapped.Subscribe(this, [&] { heard += "tap "; });
  under->DragEnded.Subscribe(this, [&] { heard += "drag "; });
  TapAt({100, 100});
  DragFrom({100, 100}, {500, 0});
  // This drag begins at x = 600, beyond the 400 wide area. Crossing into that area later does not
  // hand the gesture over, so nothing is heard.
  DragFrom({600, 100}, {-500, 0});
  EXPECT_EQ(heard, "tap drag ");

  // The receiver disappears in the middle of the gesture; the rest of the drag has to go on
  // without it, and no end is reported.
  under->DragBegan.Subscribe(this, [&] { Destroy(under); });
  DragFrom({100, 100}, {200, 0});
  EXPECT_EQ(heard, "tap drag ");
}
