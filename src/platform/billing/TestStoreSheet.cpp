/*
 * Puts the shared store's question to the player: Asked fills in the product and price and shows
 * the sheet, and either button hides it and hands the choice back to the store, where the waiting
 * purchase goes on.
 */
#include "platform/billing/TestStoreSheet.h"

#include "platform/billing/TestStore.h"
#include "platform/runtime/Shared.h"

void TestStoreSheet::OnCreated() {
  PointerArea::OnCreated();
  Shared<TestStore>().Asked.Subscribe(this, &TestStoreSheet::Ask);
  payButton->Clicked.Subscribe(this, [this] { Answer(true); });
  cancelButton->Clicked.Subscribe(this, [this] { Answer(false); });
}

void TestStoreSheet::Ask(const QString& sku) {
  product = sku;
  price = TestStore::PriceText(Shared<TestStore>().Price(sku).value_or(0), "تومان");
  setVisible(true);
}

void TestStoreSheet::Answer(bool pay) {
  setVisible(false);
  Shared<TestStore>().Answer(pay);
}
