/*
 * Runs the base button's own click handling first, then reports the tap under the current realtime
 * game's event name.
 */
#pragma once

#include "app/analytics/AnalyticManager.h"
#include "dice/help/GameplayInfoButton.h"
#include "realtime/model/RealtimeGame.h"

// The match's rules button, whose taps are counted.
class RealtimeGameInfoButton : public GameplayInfoButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnClickedInfo() override {
    GameplayInfoButton::OnClickedInfo();
    AnalyticManager::DesignEvent(
        1, {GamePlayData::GetRealtimeGame()->AnalyticsEventName(), "Buttons", "inGame", "Rules"});
  }
};
