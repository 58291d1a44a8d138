#pragma once

#include "platform/ui/Toggle.h"

// The game screen's panel with a tab for the standings and one for the scoring rules.
class LeaderboardAndRulesManager : public Component {
  Q_OBJECT
  TEMPLATED(LeaderboardAndRulesManager)

 public:
  REF(Toggle, ruleTab)
  REF(Toggle, leaderboardTab)
  REF(QQuickItem, ruleContent)
  REF(QQuickItem, leaderboardContent)

 private:
  void OnCreated() override;
  void OnRuleTabSelected(bool isOn);
  void OnLeaderboardTabSelected(bool isOn);
};
