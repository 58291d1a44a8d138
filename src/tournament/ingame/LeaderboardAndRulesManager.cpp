/*
 * Shows a tab's content while its toggle is on and counts each time it is turned on. The two
 * handlers do not touch each other's content, so the old tab is hidden only when its own toggle
 * reports that it went off.
 */
#include "tournament/ingame/LeaderboardAndRulesManager.h"

#include "app/analytics/AnalyticManager.h"

void LeaderboardAndRulesManager::OnCreated() {
  ruleTab->ValueChanged.Subscribe(this, &LeaderboardAndRulesManager::OnRuleTabSelected);
  leaderboardTab->ValueChanged.Subscribe(this, &LeaderboardAndRulesManager::OnLeaderboardTabSelected);
}

void LeaderboardAndRulesManager::OnRuleTabSelected(bool isOn) {
  ruleContent->setVisible(isOn);
  if (isOn) AnalyticManager::DesignEvent({"Gameplay", "RulesButton"});
}

void LeaderboardAndRulesManager::OnLeaderboardTabSelected(bool isOn) {
  leaderboardContent->setVisible(isOn);
  if (isOn) AnalyticManager::DesignEvent({"Gameplay", "LeaderboardButton"});
}
