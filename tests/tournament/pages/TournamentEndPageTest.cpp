/*
 * Shows the tournament end page with a chosen old record and score, then reads the scores, record
 * effect and reward list from the screen. Finish opens the page for both tests, and they wait for
 * its content before checking it.
 */
#include "AppFixture.h"
#include "app/dialogs/DialogManager.h"
#include "app/player/User.h"
#include "dice/progression/HotDiceProgressionHandler.h"
#include "standin/extensions/HotDiceProgressionExtension.h"
#include "tournament/model/TournamentManager.h"
#include "tournament/pages/TournamentEndPage.h"

namespace {

class TournamentEndPageTest : public AppFixture {
 protected:
  void SetUp() override { Start(); }

  TournamentEndPage* Finish(int record, int score) {
    auto* page = Show<TournamentEndPage>("TournamentEndPage {}");
    page->Initialize(TournamentManager::GetGame(1));
    // Captures by value, so record and score stay valid even if the callback runs after Finish has
    // returned.
    DialogManager::Instance().ShowDialog(page, DialogShowOption::OnTop, [=](TournamentEndPage* shown) {
      const auto rewards = ResourceList::New({ResourceListItem::New(ResourceType::gem, 7)});
      shown->Initialize({Shared<User>().profile, record, 4}, score, rewards, 0);
    });
    return page;
  }
};

// The card shows the player's best in the tournament: the old one, or the record just set.
TEST_F(TournamentEndPageTest, OnlyABetterScoreIsARecord) {
  // Equal scores, 0 and 0 included, must not count as a record.
  for (const auto& [record, score] : {std::pair{0, 0}, {1200, 1200}, {1200, 900}, {0, 7450}, {1200, 1500}}) {
    TournamentEndPage* page = Finish(record, score);
    Wait("rewards");
    EXPECT_EQ(Text("finalScore").toInt(), score);
    EXPECT_EQ(page->particleObj->isVisible(), score > record);
    EXPECT_EQ(Text("playerCard/score").toInt(), std::max(record, score));
    // The old page must be gone before the next round, since texts are looked up by name.
    page->Close();
    Gone("TournamentEndPage");
  }
}

TEST_F(TournamentEndPageTest, HotDiceRewardsFollowTheGamesOwn) {
  // Eight counts complete two steps, of 3 and then 5, whose rewards 10 and 2 are listed after the
  // game's 7.
  for (int i = 0; i < 3 + 5; ++i) standIn.Get<standin::HotDiceProgressionExtension>().CountHotDice(player);
  Shared<HotDiceProgressionHandler>().ClaimRewards();
  const QQuickItem* list = Finish(0, 900)->resourceListController->contentTransform;
  WaitUntil("three rewards are listed", [&] { return list->childItems().size() == 3; });
  QStringList amounts;
  for (QQuickItem* reward : list->childItems()) amounts.append(Screen::TextOf(reward));
  EXPECT_THAT(amounts, testing::ElementsAre("7", "10", "2"));
  EXPECT_EQ(analytics.filter("HotDiceProgress Completion").size(), 2);
}

}  // namespace
