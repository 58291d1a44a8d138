#pragma once

#include "app/dialogs/Dialog.h"
#include "app/dialogs/WaitPopup.h"
#include "shop/purchases/Sale.h"

// The shop, for a player who runs short away from the menu's page.
class ShopDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(ShopDialog)

 public:
  REF(QQmlComponent, shopItemTemplate)
  REF(QQuickItem, content)
  REF(WaitPopup, indicator)

 private:
  void OnShow() override;
  void OnClose() override { sale.Forget(); }

  void StartPurchase() { indicator->Show("در حال بارگذاری"); }
  void FinishPurchase() { indicator->Hide(); }

  Sale sale;
};
