/*
 * Fills a menu banner from one realtime game and decides where a click leads. Init must come
 * first, because Clicked requires the stored game. A click goes to the tournament's leaderboard,
 * to the shop or to the search for a rival, in that order of preference.
 */
#include "realtime/pages/RealtimeMenuBanner.h"

#include "app/analytics/AnalyticManager.h"
#include "app/player/User.h"
#include "realtime/pages/RealtimeStartPage.h"
#include "tournament/banners/TournamentPageManager.h"

void RealtimeMenuBanner::Init(const RealtimeGamePtr& game) {
  realtimeGame = game;
  title = game->name;
  priceButton->Initialize(game->PlayCost(), Shared<User>(), game);

  // Hidden first, so that both early returns below leave no reward showing, even when Init runs
  // again with another game.
  winRewardObject->setVisible(false);
  const ResourceListPtr winReward = game->GetGame()->winResourceList;
  if (!winReward) return;
  // Finds the first gem item; other kinds of reward do not appear on the banner.
  const auto gems = std::ranges::find(winReward->resourceItems, std::optional(ResourceType::gem),
                                      &ResourceListItem::GetResourceType);
  if (gems == winReward->resourceItems.end()) return;
  winRewardObject->setVisible(true);
  winResourceItem->Initialize(*gems);
}

void RealtimeMenuBanner::Clicked() {
  const RealtimeGame& game = Require(realtimeGame, "the banner's game");
  AnalyticManager::DesignEvent({"Buttons", "MainMenu", "TournamenetBanner"});
  // Checked before the price, so a player who cannot pay can still open the leaderboard.
  if (game.HasTournament()) {
    TournamentPageManager::ShowLeaderboard(game.GetTournament());
  } else if (!Shared<User>().Afford(game.PlayCost())) {
    DialogManager::Instance().ShowDialog("ShopDialog", DialogShowOption::OnTop);
  } else {
    AnalyticManager::DesignEvent(1, {game.AnalyticsEventName(), "Buttons", "Open", "MenuBanners"});
    // Without a leaderboard row, the start page builds the player's card from the profile.
    RealtimeStartPage::Show(std::nullopt, realtimeGame);
  }
}
