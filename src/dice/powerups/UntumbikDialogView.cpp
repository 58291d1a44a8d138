/*
 * Displays the ladder offer and passes its clicks on as events, leaving prices and choices to the
 * subscriber. Initialize resets the view to a neutral state, after which ChangeResourceMode
 * selects the cost or the timer. While shown, it listens on the shared channel and hides and
 * returns with the exit dialogs.
 */
#include "dice/powerups/UntumbikDialogView.h"

#include "dice/powerups/UntumbikDialogExitGameDialogHandlers.h"
#include "foundation/utility/Statics.h"
#include "platform/runtime/Tweens.h"

void UntumbikDialogView::OnCreated() {
  // The base class's own setup is kept by this call, since the override replaces it.
  Dialog::OnCreated();
  untumbikButton->Clicked.Subscribe(this, &UntumbikDialogView::OnUntumbikClicked);
  bankButton->Clicked.Subscribe(this, &UntumbikDialogView::OnBankClicked);
  timer->SecondChange.Subscribe(this, &UntumbikDialogView::OnSecondChange);
}

void UntumbikDialogView::Initialize(const QString& score, const QString& round, const QUrl& sprite,
                                    const QString& costAmount, const QString& userResourceAmount,
                                    const QString& usesLeft) {
  // Undoes an earlier OnFinishedTumbikChances, so that call has to follow this method.
  buttonDisableObject->setVisible(false);
  untumbikButton->interactable = true;
  roundText->text = round;
  scoreText->text = score;
  costText->text = costAmount;
  unTumbikAmountText->text = userResourceAmount;
  untumbikRemainedText->text = "نگهدار (" + usesLeft + "دفعه)";
  // All optional parts start hidden. ChangeResourceMode brings back the cost or the timer, and
  // SetUntumbikAmount the stock.
  unTumbikAmountHolder->setVisible(false);
  costText->setVisible(false);
  timerText->setVisible(false);
  unlimitedHolder->setVisible(false);
  SetIcon(sprite);
}

void UntumbikDialogView::ChangeResourceMode(bool isUnlimited) {
  timerText->setVisible(isUnlimited);
  unlimitedHolder->setVisible(isUnlimited);
  // Cost and timer exclude each other. The stock's holder is not touched here and keeps its state.
  costText->setVisible(!isUnlimited);
}

void UntumbikDialogView::SetUntumbikAmount(const QString& amount) {
  unTumbikAmountText->text = amount;
  unTumbikAmountHolder->setVisible(true);
}

void UntumbikDialogView::OnSecondChange(int seconds) {
  timerText->text = Statics::SecToStringWithDetail(seconds);
}

void UntumbikDialogView::OnFinishedTumbikChances() {
  buttonDisableObject->setVisible(true);
  // Just the untumbik button is blocked; banking stays possible.
  untumbikButton->interactable = false;
}

void UntumbikDialogView::OnShow() {
  auto& channel = Shared<UntumbikDialogExitGameDialogHandlers>();
  // Subscribed for the time on show: an exit dialog's closing brings this one back, its showing
  // hides it.
  channel.ExitDialogOnClose.Resubscribe(this, &UntumbikDialogView::ActivateDialog);
  channel.ExitDialogOnShow.Resubscribe(this, &UntumbikDialogView::DeactivateDialog);
  ActivateDialog();
}

void UntumbikDialogView::OnClose() {
  auto& channel = Shared<UntumbikDialogExitGameDialogHandlers>();
  // Without this, an exit dialog that closes later would make the closed offer visible again.
  channel.ExitDialogOnClose.Unsubscribe(this);
  channel.ExitDialogOnShow.Unsubscribe(this);
}

void UntumbikDialogView::ActivateDialog() {
  setVisible(true);
  // A scaling still under way from an earlier activation would work against the new one, which
  // starts from 0.
  Tweens::KillAll(untumbikMainHolderTransform);
  untumbikMainHolderTransform->setScale(0);
  Tweens::Scale(this, untumbikMainHolderTransform, 1, openDialogDuration).Ease(openDialogEase);
  // Raised on each activation, so also when the offer returns after an exit dialog, not just on
  // the first show.
  Shared<UntumbikDialogExitGameDialogHandlers>().InvokeUntumbikDialogOnShow();
}
