#include "AppFixture.h"
#include "app/player/User.h"
#include "dice/effects/GameEventEffectManager.h"
#include "dice/progression/HotDiceProgressController.h"
#include "dice/progression/HotDiceProgressionHandler.h"
#include "standin/extensions/HotDiceProgressionExtension.h"

namespace {

class HotDiceProgressionTest : public AppFixture {
 protected:
  void SetUp() override { Start(); }

  void Count(int hotDices) {
    for (int i = 0; i < hotDices; ++i)
      standIn.Get<standin::HotDiceProgressionExtension>().CountHotDice(player);
  }
};

TEST_F(HotDiceProgressionTest, TheBarCountsTheHotDiceJustReached) {
  auto* effects = Show<GameEventEffectManager>("GameEventEffectManager {}");
  auto* progress = FindComponent<HotDiceProgressController>(effects);
  const auto looks = [&figures = *progress->hotDiceSliderController] {
    return std::pair(*figures.sliderText->text, *figures.slider->value);
  };
  // Before the first push there is no progression data, so a hot dice must leave both text and
  // slider as they were.
  const auto unknown = looks();
  progress->OnHotDiced();
  Run(2);
  EXPECT_EQ(looks(), unknown);
  Count(1);
  WaitUntil("the push arrives", [] { return Shared<UserHotDiceProgressionData>().Value() != nullptr; });

  effects->hotDiceBonusController->ShowHotDice(0, false, true, false);
  progress->OnHotDiced();
  // The goal of 3 is written first. The bar opens at the one hot dice already counted and moves to
  // 2 for the one just reached.
  Expect("hotDiceCount", "3/1");
  Expect("hotDiceCount", "3 / 2");
  Gone("hotDiceBar");
}

TEST_F(HotDiceProgressionTest, HalfWayAndCompletionAreReported) {
  // For a goal of 10, Half is sent once on the way through 4, 5 and 6, and Complete at 10. An odd
  // goal such as 9 also gives Half once. For a goal of 1, the value 1 is both half and whole, and
  // only Half is sent.
  const struct {
    int goal;
    std::vector<int> values;
    QStringList events;
  } cases[] = {{10, {4, 5, 6, 9, 10}, {"Half", "Complete"}}, {9, {4, 5, 6}, {"Half"}}, {1, {1}, {"Half"}}};
  for (const auto& row : cases) {
    auto* progress = FindComponent<HotDiceProgressController>(Show("GameEventEffectManager {}"));
    // Cleared after the manager is shown, so that only events from the calls below are compared.
    analytics.clear();
    for (const int current : row.values) {
      progress->SendAnalyticsDesignEvents(
          UserHotDiceProgression::FromData(SFSObject().PutInt("goal", row.goal).PutInt("current", current)));
    }
    EXPECT_EQ(analytics.replaceInStrings("design HotDiceProgression:", ""), row.events);
  }
}

TEST_F(HotDiceProgressionTest, EachClaimedRewardIsSeenOnItsOwnBar) {
  Show("HotDiceMatchResultProgress {}");
  // Enough to fill two bars in one go, which gives two rewards to claim.
  Count(3 + 5);
  Shared<HotDiceProgressionHandler>().ClaimRewards();
  for (const char* amount : {"10", "2"}) {
    Wait("hotDiceBar");
    Run(0.5);
    EXPECT_EQ(Text("hotDiceReward"), amount);
    Gone("hotDiceBar");
  }
}

}  // namespace
