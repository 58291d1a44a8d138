#pragma once

#include "shop/purchases/IAPManager.h"

// Offers to complete a purchase that was paid for but never verified.
class UnfinishedPurchase : public Owner {
 public:
  // Asks now, or when the store reports one.
  void Begin();

 private:
  void Ask();
  void Complete();
  void OnVerifySuccess(int id);
  void OnVerifyFailed(int id, const QString& result);
  void AskForNext();

  std::optional<StorePurchaseData> sent;
  bool hasAsked = false;
};
