/*
 * Takes the page of sample widgets through one visit: carousel, text field, coin flight, texts and
 * controls, checking each by what is then on screen.
 */
#include "../pages/WidgetsPage.h"
#include "StageFixture.h"
#include "platform/runtime/Space.h"
#include "platform/ui/Toggle.h"

using WidgetsJourney = StageFixture;

TEST_F(WidgetsJourney, APlayerDragsTypesCollectsAndTurnsThePage) {
  const auto* page = Instantiate<WidgetsPage>(&stage.Canvas());
  Step();

  // Past the last banner, the first comes in from the same side.
  for (const int expected : {3, 4, 0}) {
    // Each drag moves on by one of the five banners, from 2 to 3, 4 and round to 0.
    Drag("carousel", {-400, 0});
    Run(0.3);
    EXPECT_EQ(page->carousel->SelectedItemIndex(), expected);
  }
  EXPECT_NEAR(Space::Center(Wait("banner0")).x(), 540, 0.01);
  EXPECT_LT(Space::Center(Wait("banner4")).x(), 0);

  Tap("name");
  Type("گلنار خانم");
  Expect("name", "گلنار خانم");

  Tap("collect");
  Run(0.4);
  EXPECT_EQ(Screen::Active("coin").size(), 8);
  // Each landing adds one, so the count passes 2 on its way to 8.
  Expect("coins", "2");
  Shot("widgets-flight");
  Gone("coin");
  EXPECT_EQ(Text("coins"), "8");

  EXPECT_EQ(Text("price"), "000,250,1 تومان");
  EXPECT_EQ(Text("markup"), "<img src=x>");
  // The timer starts at 02:35:00, so this is ten seconds in.
  Expect("countdown", "02 ꞉ 34 ꞉ 50");
  Shot("widgets");

  Tap("controlsTab/tab");
  Gone("texts");
  Tap("tickBox");
  Tap("switch");
  Run(0.5);
  EXPECT_EQ(Wait("controls")->x(), 0);
  EXPECT_TRUE(Get<Toggle>("switch")->isOn);
  Shot("widgets-controls");
}
