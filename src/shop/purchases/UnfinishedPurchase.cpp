/*
 * Leads the player through the purchases still pending in IAPManager, one at a time. Ask puts the
 * question, Complete sends the front purchase to the server through ShopHandler, and the answer
 * removes it and asks about the next.
 */
#include "shop/purchases/UnfinishedPurchase.h"

#include "app/dialogs/MessageDialog.h"
#include "platform/runtime/Log.h"
#include "shop/catalogue/ShopHandler.h"

void UnfinishedPurchase::Begin() {
  Shared<IAPManager>().Initialized.Subscribe(this, &UnfinishedPurchase::Ask);
  Shared<ShopHandler>().VerifySuccess.Subscribe(this, &UnfinishedPurchase::OnVerifySuccess);
  Shared<ShopHandler>().VerifyFailed.Subscribe(this, &UnfinishedPurchase::OnVerifyFailed);
  // Covers a store that reported its purchases before this subscription.
  Ask();
}

void UnfinishedPurchase::Ask() {
  // After a "no" hasAsked stays set, so this object does not ask again.
  if (hasAsked || !Shared<IAPManager>().PendingPurchase()) return;
  hasAsked = true;
  MessageDialog::Show("شما یک خرید کامل نشده دارید. آیا میخواهید خرید خود را تکمیل کنید؟", "خرید ناتمام",
                      {{"خیر", CLR::Red}, {"بله", CLR::Green, Bind([this] { Complete(); }), true}},
                      DialogShowOption::Queue);
}

void UnfinishedPurchase::Complete() {
  if (sent) return;
  // Read afresh, since a seller may have taken the purchase while the question was open. Then
  // nothing is sent.
  sent = Shared<IAPManager>().PendingPurchase();
  if (sent) Shared<ShopHandler>().VerifyPurchase(sent->itemId, sent->token);
}

void UnfinishedPurchase::OnVerifySuccess(int id) {
  // Skips answers for other items and those that come while nothing is being verified.
  if (!sent || sent->itemId != id) return;
  Shared<IAPManager>().OnPendingVerifySuccess(id);
  AskForNext();
}

void UnfinishedPurchase::OnVerifyFailed(int id, const QString& result) {
  if (!sent || sent->itemId != id) return;
  Log::Info(QString("OnVerifyFailed %1").arg(id));
  if (result == ShopHandler::Results::AlreadyConsumed) {
    Log::Info("Already_Consumed here");
    // The server used this token up earlier, so the purchase counts as completed.
    return OnVerifySuccess(id);
  }
  Shared<IAPManager>().OnVerifyFailed(id, result);
  AskForNext();
}

// Needs sent to be set, which both callers have checked. Emptying it lets Complete send the next
// purchase.
void UnfinishedPurchase::AskForNext() {
  // Whatever the answer was: one bad token must not hide the purchases behind it.
  Shared<IAPManager>().TakePending(std::exchange(sent, std::nullopt)->token);
  hasAsked = false;
  Ask();
}
