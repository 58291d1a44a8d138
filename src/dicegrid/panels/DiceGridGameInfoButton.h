#pragma once

#include "app/analytics/AnalyticManager.h"
#include "dice/help/GameplayInfoButton.h"

// Opens the scoring rules, and reports that it did.
class DiceGridGameInfoButton : public GameplayInfoButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnClickedInfo() override {
    GameplayInfoButton::OnClickedInfo();
    AnalyticManager::DesignEvent({"DiceGrid", "Buttons", "inGame", "RulesInfo"});
  }
};
