#pragma once

#include "app/resources/Resource.h"
#include "app/settings/Settings.h"
#include "foundation/time/TickTimer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// The gift that may be collected once in every interval. It lights the shop tab's badge while it waits.
class ShopFreeItem : public Component {
  Q_OBJECT
  TEMPLATED(ShopFreeItem)

 public:
  REF(Label, rewardText)
  REF(Button, collectButton)
  REF(Button, timerButton)
  REF(Label, timerText)
  REF(TickTimer, tickTimer)

 private:
  void OnCreated() override;

  Task InitializeWithMenu();
  void Initialize();
  void CollectClicked();
  void TimerButtonClicked();
  void CollectFreeItemReceived(const std::optional<Setting>& nextGift);
};
