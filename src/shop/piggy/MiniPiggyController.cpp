/*
 * Shows the player's piggy bank on the home page, with its fill and time left, and opens its
 * dialog. OnStarted subscribes and asks the server for the piggy; a changed value arrives in
 * SetUserPiggy, which moves the timer subscriptions over and calls Initialize. That either starts
 * the countdown or, once time is up, goes to OnFinished, which may queue the dialog for a full
 * piggy. A purchase of the piggy's item hides the widget and is sent for verification.
 */
#include "shop/piggy/MiniPiggyController.h"

#include "app/analytics/AnalyticManager.h"
#include "foundation/time/NetworkTime.h"
#include "foundation/utility/Statics.h"
#include "platform/runtime/Log.h"
#include "shop/catalogue/ShopHandler.h"
#include "shop/piggy/PiggyDialogController.h"
#include "shop/piggy/PiggyHandler.h"
#include "shop/purchases/IAPManager.h"

void MiniPiggyController::OnStarted() {
  setVisible(false);
  // While the piggy is locked nothing is subscribed or requested, and the widget stays hidden.
  if (!IsPiggyUnlocked()) return;
  button->Clicked.Subscribe(this, &MiniPiggyController::OnClick);
  Shared<UserPiggyData>().ValueChanged.Subscribe(this, &MiniPiggyController::SetUserPiggy);
  Shared<IAPManager>().PurchaseSuccess.Subscribe(this, &MiniPiggyController::OnPurchased);
  Shared<IAPManager>().PurchaseFailed.Subscribe(this, [](const ShopItemDataPtr& item, const QString&) {
    Log::Error("Purchase failed for SKU: " + (item ? item->sku : QString()));
  });
  // A piggy bought while no widget was there is completed through the shop, after which the next one begins.
  const auto refresh = [this](int itemId) {
    // The shop reports other items through the same events, so only the current piggy's item leads
    // to a new request.
    if (userPiggy && itemId == userPiggy->piggy.shopItemId) Shared<PiggyHandler>().GetUserPiggy();
  };
  // Success and failure both refresh, so the widget shows what the server holds after either
  // outcome.
  Shared<ShopHandler>().VerifySuccess.Subscribe(this, refresh);
  Shared<ShopHandler>().VerifyFailed.Subscribe(this,
                                               [refresh](int itemId, const QString&) { refresh(itemId); });
  // Comes last, so that ValueChanged already has its listener when the answer arrives.
  Shared<PiggyHandler>().GetUserPiggy();
}

void MiniPiggyController::SetUserPiggy(const UserPiggyPtr& next) {
  // Must run before userPiggy is replaced, since it unsubscribes from the old piggy's timer.
  LeaveCountdown();
  userPiggy = next;
  // A piggy without a shop item cannot be sold, so it is hidden and gets no timer subscriptions.
  if (!userPiggy || !userPiggy->piggy.GetShopItem()) return setVisible(false);
  userPiggy->activeTimer.OnSecondChanged.Subscribe(this, &MiniPiggyController::OnSecondChange);
  // The end of the countdown runs Initialize again, which then finds the piggy finished and goes
  // to OnFinished.
  userPiggy->activeTimer.OnEnded.Subscribe(this, &MiniPiggyController::Initialize);
  Initialize();
}

// Detaches this widget from the timer of the piggy it holds. It also runs on destruction, so that
// the timer does not call a widget that is gone, and it does nothing when no piggy has come yet.
void MiniPiggyController::LeaveCountdown() {
  if (!userPiggy) return;
  userPiggy->activeTimer.OnSecondChanged.Unsubscribe(this);
  userPiggy->activeTimer.OnEnded.Unsubscribe(this);
  userPiggy->activeTimer.Dispose();
}

void MiniPiggyController::Initialize() {
  setVisible(!userPiggy->IsFinished());
  if (userPiggy->IsFinished()) return OnFinished();
  // A running piggy clears the flag, so that its own end can open the dialog again.
  isPiggyEndedOpen = false;
  progress = userPiggy->Share(userPiggy->diceCount);
  full = userPiggy->IsFull();
  // Measured from the network clock each time rather than carried over. The fraction is dropped:
  // 90.8 seconds left start the countdown at 90.
  const double secondsLeft = ToSeconds(userPiggy->FinishedTime() - NetworkTime::Now());
  userPiggy->activeTimer.StartCountDown(static_cast<float>(std::floor(secondsLeft)), true);
}

void MiniPiggyController::OnFinished() {
  if (!userPiggy->IsFinishedAndFull() || isPiggyEndedOpen)
    return AnalyticManager::DesignEvent({"TimeFinished", "NotFull"});
  AnalyticManager::DesignEvent({"TimeFinished", "Full"});
  // Stays set until Initialize meets a running piggy, so the dialog is not queued twice for the
  // same end.
  isPiggyEndedOpen = true;
  // The dialog may wait in the queue, so InitializeFullPiggy checks the piggy again when its turn
  // comes.
  DialogManager::Instance().ShowDialog<PiggyDialogController>(
      DialogShowOption::Queue, [clear = Bind([this] { OnClear(); })](PiggyDialogController* dialog) {
        dialog->InitializeFullPiggy(clear);
      });
}

void MiniPiggyController::OnSecondChange() {
  piggyTimerText->text =
      Statics::SecToStringWithDetail(WholeSeconds(userPiggy->activeTimer.RemainingSecond()));
}

void MiniPiggyController::OnClick() {
  AnalyticManager::DesignEvent({"PiggyBank", "Clicked"});
  DialogManager::Instance().ShowDialog<PiggyDialogController>(DialogShowOption::OnTop,
                                                              &PiggyDialogController::Initialize);
}

void MiniPiggyController::OnPurchased(const ShopItemDataPtr& item, const QString& token) {
  // PurchaseSuccess reports purchases of other items too, and it may come before any piggy has
  // arrived.
  if (!userPiggy || item->id != userPiggy->piggy.shopItemId) return;
  Log::Info("OnPurchased");
  Log::Info("data.Sku " + item->sku);
  // Hidden before the pending check, so the widget goes away even when the shop has done the
  // verifying.
  setVisible(false);
  // An unfinished purchase has been verified already, through the shop.
  if (!Shared<IAPManager>().TakePending(token)) return;
  Shared<PiggyHandler>().Verify(*userPiggy, item->id, token);
}

void MiniPiggyController::OnClear() {
  Shared<PiggyHandler>().ClearUserPiggy();
  // Does not wait for the server; the next running piggy makes the widget visible again through
  // Initialize.
  setVisible(false);
}
