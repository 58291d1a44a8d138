#include "AppFixture.h"
#include "platform/runtime/PlayerState.h"
#include "shop/piggy/MiniPiggyEndGameController.h"
#include "shop/piggy/UserPiggy.h"

namespace {

class MiniPiggyEndGameTest : public AppFixture {
 protected:
  void SetUp() override {
    player.SetLevel(3);  // the piggy's
    Start();
  }
};

// The share waits for the page to count its score; another player's login meanwhile leaves it no piggy.
TEST_F(MiniPiggyEndGameTest, AShareWhosePiggyIsForgottenBeforeItFliesIsHidden) {
  WaitUntil("the menu's piggy", [] { return Shared<UserPiggyData>().Value() != nullptr; });
  auto* share = Show<MiniPiggyEndGameController>("MiniPiggyEndGameController {}");
  share->Initialize(10);
  ASSERT_TRUE(share->isVisible());
  PlayerState::ForgetAll();
  Run(5);
  EXPECT_FALSE(share->isVisible());
  EXPECT_FALSE(Shows("piggyShare"));
}

}  // namespace
