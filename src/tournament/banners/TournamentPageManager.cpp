/*
 * Builds a banner for each enabled tournament at the start and opens the leaderboard of the one
 * tapped. ShowLeaderboard is static, so the home page's banners use it too, and it finds the
 * dialog through the instance that OnCreated stores.
 */
#include "tournament/banners/TournamentPageManager.h"

#include "app/analytics/AnalyticManager.h"
#include "platform/runtime/Templates.h"
#include "tournament/banners/TournamentBanner.h"
#include "tournament/model/TournamentManager.h"

namespace {

Ref<TournamentPageManager> instance;

}  // namespace

void TournamentPageManager::ShowLeaderboard(const TournamentPtr& tournament) {
  // The tournament is captured by value, so a dialog waiting in the queue does not depend on the
  // caller's reference.
  DialogManager::Instance().ShowDialog<LeaderboardDialog>(
      instance->leaderboard, DialogShowOption::Queue,
      [tournament](LeaderboardDialog* dialog) { dialog->Initialize(tournament); });
}

void TournamentPageManager::OnCreated() { instance = this; }

void TournamentPageManager::OnStarted() {
  for (const TournamentPtr& tournament : TournamentManager::Tournaments()) {
    if (tournament->Disabled()) continue;
    auto* banner = Instantiate<TournamentBanner>(content);
    banner->Initialize(tournament);
    banner->Click.Subscribe(this, &TournamentPageManager::BannerClicked);
  }
  // True when no tournament was enabled and content has no other child.
  empty = content->childItems().isEmpty();
}

void TournamentPageManager::BannerClicked(const TournamentPtr& tournament) {
  ReportDiceGridOpened(*tournament, "TournamentButton");
  AnalyticManager::DesignEvent(
      {"Buttons", "Tournaments", QString("TournamenetBanner%1").arg(tournament->id)});
  ShowLeaderboard(tournament);
}
