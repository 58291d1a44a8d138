/*
 * Takes the menu look of the tournament's assets and, on a tap that the lock lets through, counts
 * it and opens the leaderboard through the tournaments page.
 */
#include "tournament/banners/TournamentMenuBanner.h"

#include "app/analytics/AnalyticManager.h"
#include "tournament/banners/TournamentPageManager.h"

void TournamentMenuBanner::Init(const TournamentPtr& shownTournament) {
  setObjectName(QString("menuBanner%1").arg(shownTournament->id));
  Fill(shownTournament, TournamentAsset::Find(shownTournament->RemoteAssetKey()).menuBanner);
}

void TournamentMenuBanner::Clicked() {
  if (RefuseIfLocked()) return;
  ReportDiceGridOpened(*tournament, "MainMenuBanner");
  AnalyticManager::DesignEvent({"Buttons", "MainMenu", "TournamenetBanner"});
  TournamentPageManager::ShowLeaderboard(tournament);
}
