/*
 * Removes the free-match button at creation when the player's level is too low or no free realtime
 * game exists; otherwise a click logs an analytics event and opens that game's start page.
 */
#include "home/MainFreePlayButton.h"

#include "app/analytics/AnalyticManager.h"
#include "app/player/User.h"
#include "platform/runtime/Shared.h"
#include "realtime/pages/RealtimeStartPage.h"

void MainFreePlayButton::OnCreated() {
  // Without a configured value the minimum is 2, so a level 1 player loses the button.
  const int minLevel = Shared<Settings>().GetInt("GameMinLevel", "pvpButton", 2);
  if (Shared<User>().profile->level->id < minLevel || !RealtimeGameManager::GetFreeRealtimeGame())
    return Destroy(this);
  playButton->Clicked.Subscribe(this, &MainFreePlayButton::Clicked);
}

void MainFreePlayButton::Clicked() {
  const RealtimeGamePtr game = RealtimeGameManager::GetFreeRealtimeGame();
  AnalyticManager::DesignEvent(1, {game->AnalyticsEventName(), "Buttons", "Open", "MenuBanners"});
  RealtimeStartPage::Show(std::nullopt, game);
}
