/*
 * Drives the effect manager on a test stage and checks when bonus claims are raised. The fixture
 * listens to both channels of the shared claim event, so a bonus shown by the hot dice controller
 * ends up in the player's list or the rival's. The tests then advance time and compare the lists,
 * which must hold one entry for each hot dice shown, even after the effects are closed early. The
 * last test follows the tumbik's animator flag through a tap.
 */
#include "StageFixture.h"
#include "app/localdata/TutorialSwitch.h"
#include "dice/effects/GameEventEffectManager.h"
#include "dice/effects/HotDiceBonusClaimEvent.h"

using testing::ElementsAre;

namespace {

class GameEventEffectManagerTest : public StageFixture {
 protected:
  GameEventEffectManagerTest() {
    LocalData::Map().PutNull(TutorialSwitch::KEY);
    auto& channel = Shared<HotDiceBonusClaimEvent>();
    channel.OnHotDiceBonusClaimed.Subscribe(this, [this](int bonus) { claims.push_back(bonus); });
    channel.OnRivalHotDiceBonusClaimed.Subscribe(this, [this](int bonus) { rivalClaims.push_back(bonus); });
  }

  // Member initialisers run in declaration order and before the constructor body. hotDice reads
  // effects, so it must stay below it.
  GameEventEffectManager* effects = Show<GameEventEffectManager>("GameEventEffectManager {}");
  HotDiceBonusController* hotDice = effects->hotDiceBonusController;
  std::vector<int> claims;
  std::vector<int> rivalClaims;
};

TEST_F(GameEventEffectManagerTest, EachHotDiceClaimsItsBonusOnce) {
  // The count is a zero-based index into the list and stops at the last entry: 1 picks 200 and 5
  // picks 300. A missing or empty list gives 0, which is still claimed.
  const struct {
    std::optional<std::vector<int>> list;
    int count, bonus;
  } cases[] = {{std::nullopt, 0, 0},
               {std::vector<int>(), 1, 0},
               {{{100, 200, 300}}, 1, 200},
               {{{100, 200, 300}}, 5, 300}};
  for (const auto& row : cases) {
    hotDice->Initialize(row.list);
    hotDice->ShowHotDice(row.count, false, true, false);
    EXPECT_EQ(*hotDice->hotDiceBonusText->text, QString("+%1").arg(row.bonus));
    Run(2);
    // Emptying the list here makes each row see only its own claim.
    EXPECT_THAT(std::exchange(claims, {}), ElementsAre(row.bonus));
  }
}

TEST_F(GameEventEffectManagerTest, ThePlayerCannotMoveBeforeTheClaim) {
  hotDice->ShowHotDice(0, false, true, false);
  Wait("hotDiceBlocker");
  Gone("hotDiceBlocker");
  EXPECT_EQ(claims.size(), 1);
  EXPECT_TRUE(hotDice->hotDiceProgressionObject->isVisible());
}

TEST_F(GameEventEffectManagerTest, TheRivalsBonusGoesToTheRivalEvenWhenTheEffectIsCutShort) {
  hotDice->Initialize({{100}});
  hotDice->ShowHotDice(0, false, true, true);
  Run(0.2);
  EXPECT_FALSE(hotDice->hotDiceProgressionObject->isVisible() || Shows("hotDiceBlocker"));
  effects->CloseAllEffects();
  Run(2);
  EXPECT_THAT(rivalClaims, ElementsAre(100));
  EXPECT_THAT(claims, ElementsAre());
}

TEST_F(GameEventEffectManagerTest, AnEarlyTapClosesTheTumbikOnceItHasBeenSeen) {
  for (const bool closeOnClick : {true, false}) {
    const Animator& animator = *effects->ShowTumbik(closeOnClick, true)->animator;
    Run(0.3);
    TapAt({540, 900});
    // The tap comes at 0.3 s, yet the flag must still be set at 0.7 s. By 1.0 s it has dropped,
    // but only when closeOnClick was passed.
    Run(0.4);
    EXPECT_TRUE(animator.GetBool("show"));
    Run(0.3);
    EXPECT_EQ(animator.GetBool("show"), !closeOnClick);
  }
}

}  // namespace
