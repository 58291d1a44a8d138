/*
 * Shows how full the piggy bank is, sells it and plays its breaking. Initialize takes the current
 * piggy from UserPiggyData and keeps working with that one; InitializeFullPiggy is the entry for a
 * piggy that ended full and adds the callback that empties it. A purchase starts the break
 * animation, whose moment calls PlayBreakMusic to replace the music with two loops. OnClose puts
 * the music back.
 */
#include "shop/piggy/PiggyDialogController.h"

#include "app/analytics/AnalyticManager.h"
#include "app/localdata/LocalData.h"
#include "app/sound/SoundManager.h"
#include "dice/help/TutorialInfoDialog.h"
#include "foundation/utility/Statics.h"
#include "shop/purchases/Sale.h"

void PiggyDialogController::OnCreated() {
  Dialog::OnCreated();
  buyButton->Clicked.Subscribe(this, &PiggyDialogController::BuyPiggy);
  infoButton->Clicked.Subscribe(this, &PiggyDialogController::InfoButtonClick);
  // Subscribed once, so that repeated taps cannot empty the piggy twice.
  unloadButton->Clicked.SubscribeOnce(this, &PiggyDialogController::ClearPiggy);
  closePiggyButton->Clicked.Subscribe(this, &PiggyDialogController::ClosePiggy);
  claimButton->Clicked.Subscribe(this, &PiggyDialogController::ClaimPiggy);
  breakPiggyAnimator->OnMoment("PlayBreakMusic", this, &PiggyDialogController::PlayBreakMusic);
}

void PiggyDialogController::Initialize() {
  userPiggy = Shared<UserPiggyData>().Value();
  // Require stands before the first use of the pointer, as UserPiggyData may hold no piggy.
  const Piggy& piggy = Require(userPiggy, "the piggy").piggy;
  currentAmount = userPiggy->diceCount;
  minAmount = piggy.minDiceToBuy;
  maxAmount = piggy.maxDiceCount;
  progress = userPiggy->Share(userPiggy->diceCount);
  // Uses the same scale as progress, so the bar meets this mark exactly when diceCount equals
  // minDiceToBuy.
  threshold = userPiggy->Share(piggy.minDiceToBuy);
  full = userPiggy->IsFull();
  buyButton->interactable = userPiggy->CanBuy();
  discountText = QString::number(piggy.discountValue) + "% تخفیف";
  // BuyPiggy purchases this same modified item, so the price shown belongs to what is sold.
  FollowPrices(this, [this] { priceText = PriceText(userPiggy->GetModifiedShopItem()->price); });

  // Fills the time text at once instead of leaving it empty until the first tick.
  OnSecondChange();
  userPiggy->activeTimer.OnSecondChanged.Resubscribe(this, &PiggyDialogController::OnSecondChange);
  userPiggy->activeTimer.OnEnded.Resubscribe(this, &PiggyDialogController::OnTimerEnded);
  Shared<IAPManager>().PurchaseSuccess.Resubscribe(this, &PiggyDialogController::OnPiggyPurchaseSuccess);
  // Opens by itself only while the key is missing; the info button shows the tutorial regardless.
  if (!LocalData::Map().ContainsKey(PIGGY_TUTORIAL_KEY)) ShowTutorial();
}

void PiggyDialogController::InitializeFullPiggy(std::function<void()> clear) {
  // It may have been bought while this dialog waited in the queue.
  const UserPiggyPtr& current = Shared<UserPiggyData>().Value();
  // Leaves before onClear or a flag is set, so nothing of the dialog is set up for a piggy that is
  // no longer there to sell.
  if (!current || !current->IsFinishedAndFull()) return Close();
  onClear = std::move(clear);
  endedFull = true;
  // The countdown is over before this dialog opens, so the flag is cleared here rather than in
  // OnTimerEnded.
  timerRuns = false;
  keyBinded = false;
  Initialize();
}

void PiggyDialogController::OnClose() {
  // The tutorial is a dialog of its own on top of this one and would otherwise stay behind.
  if (currentTutorialDialog) currentTutorialDialog->Close();
  // Reads and clears the flag in one step. Without break music there is nothing to undo, and a
  // second call finds the flag false.
  if (!std::exchange(playsBreakMusic, false)) return;
  // Goes back to the player's stored setting rather than simply on, so music that was off stays
  // off.
  SoundManager::Togglemusic(LocalData::Map().GetBool(SoundManager::MUSIC_KEY));
  SoundManager::StopClipLoop(clip1);
  SoundManager::StopClipLoop(clip2);
}

void PiggyDialogController::ShowTutorial() {
  currentTutorialDialog =
      DialogManager::Instance().ShowDialog("PiggyTutorial", DialogShowOption::OnTop, [this](Dialog* dialog) {
        // The cast is unchecked, so the dialog named PiggyTutorial has to be a TutorialInfoDialog.
        static_cast<TutorialInfoDialog*>(dialog)->Initialize(PIGGY_TUTORIAL_KEY);
        explaining = true;
        dialog->Closed.SubscribeOnce(this, [this] { explaining = false; });
      });
}

void PiggyDialogController::OnSecondChange() {
  piggyTimerText = Statics::SecToStringWithDetail(WholeSeconds(userPiggy->activeTimer.RemainingSecond()));
}

void PiggyDialogController::OnTimerEnded() {
  timerRuns = false;
  // A piggy that can still be bought keeps its dialog open after the time is up.
  if (!userPiggy->CanBuy()) Close();
}

void PiggyDialogController::BuyPiggy() { Shared<IAPManager>().Purchase(userPiggy->GetModifiedShopItem()); }

void PiggyDialogController::OnPiggyPurchaseSuccess(const ShopItemDataPtr& item, const QString&) {
  // Other items are sold through the same IAPManager, and their success must not break the piggy.
  if (item->id != userPiggy->piggy.shopItemId) return;
  AnalyticManager::DesignEvent({"PiggyBank", "Purchased", userPiggy->IsFull() ? "Full" : "NotFull"});
  if (userPiggy->IsFinishedAndFull()) AnalyticManager::DesignEvent({"PiggyBank", "PopUp", "PurchaseButton"});
  breakPiggyAnimator->SetBool("isPiggyPurchased", true);
  // Comes after the reports, which have to read the piggy's state as it was before the sale.
  userPiggy->Buy();
}

void PiggyDialogController::PlayBreakMusic() {
  // The animation may reach this moment after the dialog has closed. OnClose would then have run
  // already, and nothing would stop the loops or bring the music back.
  if (!shown) return;
  playsBreakMusic = true;
  SoundManager::Togglemusic(false);
  SoundManager::PlayClipLoop(clip1, 0.4);
  SoundManager::PlayClipLoop(clip2, 0.6);
}

void PiggyDialogController::ClearPiggy() {
  // Empty unless the dialog was opened through InitializeFullPiggy.
  if (onClear) onClear();
  AnalyticManager::DesignEvent({"PiggyBank", "PopUp", "EmptyButton"});
  Close();
}

void PiggyDialogController::ClosePiggy() {
  AnalyticManager::DesignEvent({"PiggyBank", "CloseButton"});
  Close();
}

void PiggyDialogController::InfoButtonClick() {
  AnalyticManager::DesignEvent({"PiggyBank", "InfoButton"});
  ShowTutorial();
}
