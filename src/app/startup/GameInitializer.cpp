/*
 * Sets up the app-wide services in OnCreated, passing them values from BuildSetting and giving the
 * shared IAPManager its store client.
 */
#include "app/startup/GameInitializer.h"

#include "app/analytics/AnalyticManager.h"
#include "app/config/BuildSetting.h"
#include "app/counters/ResourceChangeHandler.h"
#include "app/notifications/NotificationManager.h"
#include "dice/rules/DeCryptorManager.h"
#include "foundation/utility/Statics.h"
#include "platform/device/Device.h"
#include "platform/runtime/Shared.h"
#include "shop/purchases/IAPManager.h"
#include "shop/stores/StoreChoice.h"

void GameInitializer::OnCreated() {
  Device::KeepScreenOn();
  DeCryptorManager::SetKey(BuildSetting::Instance().dieKey);
  Statics::SetSupportPageAddress(BuildSetting::Instance().supportUrl);
  Shared<IAPManager>().ChangeStore(MakeStoreClient());
  AnalyticManager::Initialize();
  NotificationManager::Initialize();
  // The result is dropped on purpose: asking for the shared object is enough to bring it into
  // being.
  Shared<ResourceChangeHandler>();  // Listens from here on.
}
