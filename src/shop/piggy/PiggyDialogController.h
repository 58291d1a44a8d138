#pragma once

#include "app/dialogs/DialogManager.h"
#include "platform/runtime/Animator.h"
#include "shop/piggy/UserPiggy.h"

// Sells the piggy bank and breaks it. One that ran out while full can only be bought or emptied.
class PiggyDialogController : public Dialog {
  Q_OBJECT
  TEMPLATED(PiggyDialogController)

 public:
  static constexpr auto PIGGY_TUTORIAL_KEY = "piggy_tutorial_shown";

  REF(Animator, breakPiggyAnimator)
  REF(Button, buyButton)
  REF(Button, infoButton)
  REF(Button, unloadButton)
  REF(Button, claimButton)
  REF(Button, closePiggyButton)
  VALUE(QString, clip1, {})
  VALUE(QString, clip2, {})
  STATE(QString, piggyTimerText, {})
  STATE(QString, discountText, {})
  STATE(QString, priceText, {})
  STATE(int, currentAmount, 0)
  STATE(int, minAmount, 0)
  STATE(int, maxAmount, 0)
  // Along the bar, from 0 to 1.
  STATE(double, progress, 0)
  STATE(double, threshold, 0)
  STATE(bool, full, false)
  STATE(bool, timerRuns, true)
  STATE(bool, endedFull, false)
  // Its tutorial stands in its place, so that the two panels do not show one behind the other.
  STATE(bool, explaining, false)

  void Initialize();
  void InitializeFullPiggy(std::function<void()> clear);

 private:
  void OnCreated() override;
  void OnClose() override;

  void ShowTutorial();
  void OnSecondChange();
  void OnTimerEnded();
  void BuyPiggy();
  void OnPiggyPurchaseSuccess(const ShopItemDataPtr& item, const QString& token);
  void PlayBreakMusic();
  // The music comes back in OnClose, which every way out of the dialog passes.
  void ClaimPiggy() { Close(); }
  void ClearPiggy();
  void ClosePiggy();
  void InfoButtonClick();

  // The one that the dialog opened with: the sale's reply brings the next while this one is being broken.
  UserPiggyPtr userPiggy;
  Ref<Dialog> currentTutorialDialog;
  std::function<void()> onClear;
  bool playsBreakMusic = false;
};
