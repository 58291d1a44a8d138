#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shop/piggy/UserPiggy.h"

// The piggy bank on the home page. It runs the countdown and verifies the sale.
class MiniPiggyController : public Component {
  Q_OBJECT
  TEMPLATED(MiniPiggyController)

 public:
  REF(Button, button)
  REF(Label, piggyTimerText)
  STATE(double, progress, 0)
  STATE(bool, full, false)

 private:
  void OnStarted() override;
  void OnDestroyed() override { LeaveCountdown(); }

  void SetUserPiggy(const UserPiggyPtr& next);
  void LeaveCountdown();
  void Initialize();
  void OnFinished();
  void OnSecondChange();
  void OnClick();
  void OnPurchased(const ShopItemDataPtr& item, const QString& token);
  void OnClear();

  UserPiggyPtr userPiggy;
  bool isPiggyEndedOpen = false;
};
