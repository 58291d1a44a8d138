#pragma once

#include "platform/runtime/Component.h"
#include "shop/purchases/IAPManager.h"

// Hooks the purchase manager up to the store as the root scene is made.
class StoreSwitchManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static void InitializeStore() { Shared<IAPManager>().IAPManagerInitilizer(); }

 protected:
  void OnCreated() override { InitializeStore(); }
};
