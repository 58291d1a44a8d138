/*
 * Exercises the power-up buttons and the untumbik offer against a started app. Every choice the
 * manager reports goes into one list: the id of the price taken, a zero when there was no price,
 * or a marker for banking. A test sets what the user holds, starts a game with Play, taps, and
 * then compares that list. Play has to come before any offer, because the offer is made for the
 * game it creates.
 */
#include "AppFixture.h"
#include "app/resources/ResourceManager.h"
#include "dice/help/GameRulesDialog.h"
#include "dice/powerups/PowerUpManager.h"
#include "dice/powerups/UntumbikDialogExitGameDialogHandlers.h"
#include "foundation/time/NetworkTime.h"

using testing::ElementsAre;

namespace {

constexpr int plainGame = 1;
constexpr int ladderGame = 2;
// The ids of the stand-in's prices.
constexpr int resetRoundItem = 201;
constexpr int resetRoundGems = 202;
constexpr int secondRungGems = 208;
constexpr int noPrice = 0;
// Negative, so that it cannot be mistaken for noPrice or one of the ids above.
constexpr int banked = -1;

class PowerUpManagerTest : public AppFixture {
 protected:
  void SetUp() override {
    Start();
    // Starting from zero keeps whatever the account already holds from paying for a tap.
    for (const auto type : {ResourceType::gem, ResourceType::resetRound, ResourceType::untumbik})
      Hold(type, 0);
    powerUps = Show<PowerUpManager>("PowerUpManager { y: 1600 }");
    const auto note = [this](const ResourceListPtr& price) {
      choices.push_back(price ? price->id : noPrice);
    };
    powerUps->ResetRoundClicked.Subscribe(this, note);
    powerUps->LadderUntumbikClicked.Subscribe(this, note);
    powerUps->LadderBankClicked.Subscribe(this, [this] { choices.push_back(banked); });
  }

  // Copies the definition into a new Game, so a test can alter its own definition without touching
  // the shared game data.
  void Play(const Game& definition) {
    game = std::make_shared<Game>(definition);
    powerUps->Initialize(Shared<User>(), game);
  }
  void Play(int gameId) { Play(*GameDataManager::GetGameData(gameId)); }

  void Hold(ResourceType type, int value, std::optional<Moment> until = std::nullopt) {
    User& user = Shared<User>();
    user.ChangeResource(
        {.userId = user.id, .resourceId = Statics::Id(type), .value = value, .expireDate = until});
  }

  // The limit is fixed at 3 uses, so the offer has 3 minus used left.
  void Offer(int used, int multiplier = 0) {
    powerUps->SetLadderUntumbikData(game, 650, used, 3, multiplier);
  }

  PowerUpManager* powerUps = nullptr;
  GamePtr game;
  std::vector<int> choices;
};

TEST_F(PowerUpManagerTest, AButtonShowsAndTakesUnlimitedTimeThenItemsThenGems) {
  Play(plainGame);
  Tap("resetRoundDisabled");
  Expect("toast", "الان نمی توانید از این آیتم استفاده کنید!", 1);
  powerUps->ToggleResetRound(true);

  // Exactly the gem price of 4 asserted below, so the last tap with this balance can just pay.
  Hold(ResourceType::gem, 4);
  Hold(ResourceType::resetRound, 2);
  Hold(ResourceType::unlimitedResetRound, 0, NetworkTime::Now() + std::chrono::seconds(5));
  Wait("resetRoundPowerUp/timeLeft");
  Tap("resetRound");

  // The tap during unlimited time reported no price and left both items in stock.
  Expect("resetRoundPowerUp/stock", "2");
  Run(2);
  Tap("resetRound");

  Hold(ResourceType::resetRound, 0);
  Expect("resetRoundPowerUp/price", "4");
  Tap("resetRound");

  // One gem short of the price: the tap opens the shop and reports nothing, which is why four taps
  // on the enabled button leave three choices.
  Hold(ResourceType::gem, 3);
  Tap("resetRound");
  Wait("ShopDialog");
  EXPECT_THAT(choices, ElementsAre(noPrice, resetRoundItem, resetRoundGems));
}

TEST_F(PowerUpManagerTest, MissingPricesLeaveNoPriceAndNoOffer) {
  Game definition = *GameDataManager::GetGameData(ladderGame);
  definition.resetRoundResourceLists = {};
  definition.extraDiceResourceLists.pop_back();
  for (const auto& ladder : {IPowerUp::Rungs(), IPowerUp::Rungs(1)}) {
    definition.ladderUntumbikCostIds = ladder;
    Play(definition);
    powerUps->ToggleResetRound(true);
    Offer(0);
    Run(0.5);
    EXPECT_FALSE(Shows("resetRound") || Shows("price") || Shows("UntumbikDialogView"));
  }
}

TEST_F(PowerUpManagerTest, TheLadderAsksMoreWithEachUse) {
  Play(ladderGame);
  // The price climbs 6, 12, 24 and then stays at 24, because a fourth use has no higher rung. In
  // that row no uses are left and the keep button is locked. A multiplier of 3 replaces the round
  // number with 3X, while 0 leaves the number 4.
  const struct {
    int used, multiplier;
    QString cost, round, usesLeft;
  } cases[] = {
      {0, 0, "6", "4", "3"}, {1, 3, "12", "3X", "2"}, {2, 0, "24", "4", "1"}, {3, 0, "24", "4", "0"}};
  for (const auto& row : cases) {
    Offer(row.used, row.multiplier);
    EXPECT_EQ(Text("cost"), row.cost);
    EXPECT_EQ(Text("roundText"), row.round);
    EXPECT_EQ(Text("usesLeft"), "نگهدار (" + row.usesLeft + "دفعه)");
    EXPECT_EQ(*Get<Button>("keep")->interactable, row.used < 3);
    Tap("giveUpRound");
    Gone("UntumbikDialogView");
  }
  // The parentheses matter: this is four copies of the marker, one for each offer given up, and
  // not a list of two numbers.
  EXPECT_EQ(choices, std::vector(4, banked));
}

TEST_F(PowerUpManagerTest, TheOfferHoldsTheFirstChoiceUntilTheSeatCanTakeIt) {
  bool answered = false;
  Play(ladderGame);
  // Covers the second rung, which costs 12 gems after one use.
  Hold(ResourceType::gem, 12);
  powerUps->SetChoiceGate([&] { return answered; });
  Offer(1);
  // While the gate answers false, the offer stays open and nothing is reported. The first tap is
  // remembered and the second cannot replace it, so opening the gate delivers the paid choice and
  // not the bank.
  Tap("keep");
  Tap("giveUpRound");
  Run(1);
  EXPECT_TRUE(Shows("UntumbikDialogView") && choices.empty());
  answered = true;
  Gone("UntumbikDialogView");
  EXPECT_THAT(choices, ElementsAre(secondRungGems));
}

TEST_F(PowerUpManagerTest, TheOfferFallsBackToAPriceWhenUnlimitedTimeRunsOut) {
  Play(ladderGame);
  Hold(ResourceType::untumbik, 5);
  Hold(ResourceType::unlimitedUntumbik, 0, NetworkTime::Now() + std::chrono::seconds(5));
  Offer(1);
  Wait("keep/timeLeft");
  EXPECT_FALSE(Shows("cost"));
  // With time run out, the price is in items: the second use costs 2 of the 5 held, and holding
  // enough items means gems are not asked for.
  Expect("cost", "2");
  Expect("keep/stock", "5");
}

TEST_F(PowerUpManagerTest, TheBackButtonIsOverTheOfferOnlyAndTheOfferYieldsToTheExitDialog) {
  Show("BackButtonGameNavbarController { IconButton { objectName: 'back' } }");
  const auto& channel = Shared<UntumbikDialogExitGameDialogHandlers>();
  Play(ladderGame);
  Offer(0);
  Run(0.5);
  Tap("back");

  // The exit dialog hides the offer while it is open and brings it back on closing. Back is
  // covered while the offer is hidden and can be tapped again once it returns.
  channel.InvokeExitDialogOnShow();
  EXPECT_FALSE(Shows("UntumbikDialogView"));
  EXPECT_TRUE(Screen::Cover(Wait("back")));
  channel.InvokeExitDialogOnClose();
  Tap("back");

  Tap("giveUpRound");
  Run(0.5);
  GameRulesDialog::Show();
  Run(0.5);
  EXPECT_TRUE(Screen::Cover(Wait("back")));
}

}  // namespace
