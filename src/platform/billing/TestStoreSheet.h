#pragma once

#include "platform/ui/Button.h"

// The test store's payment screen. It covers the whole app, as a real store's does.
class TestStoreSheet : public PointerArea {
  Q_OBJECT
  TEMPLATED(TestStoreSheet)

 public:
  REF(Button, payButton)
  REF(Button, cancelButton)
  STATE(QString, product, {})
  STATE(QString, price, {})

 private:
  void OnCreated() override;
  void Ask(const QString& sku);
  void Answer(bool pay);
};
