/*
 * Makes the store client that the build settings name, backed by test billing. Any choice other
 * than Myket gives the Poolakey client.
 */
#include "shop/stores/StoreChoice.h"

#include "app/config/BuildSetting.h"
#include "platform/billing/TestBilling.h"
#include "platform/billing/TestStore.h"
#include "shop/purchases/IAPManager.h"
#include "shop/purchases/VerifyingHandler.h"
#include "shop/stores/MyketStoreHandler.h"
#include "shop/stores/PoolakeyStoreHandler.h"

namespace {

void PrepareTestStore() {
  auto& store = Shared<TestStore>();
  // The catalogue is searched at each call, so the test store follows the items loaded at that
  // time. An unknown sku has no price.
  store.listedPrice = [](const QString& sku) -> std::optional<int> {
    for (const ShopItemDataPtr& item : Shared<IAPManager>().Items().Values()) {
      if (item->sku == sku) return item->price;
    }
    return std::nullopt;
  };
  // A real store hears this from the game server, which cannot reach the test store.
  VerifyingHandler::Consumed.Resubscribe(&store, &TestStore::Consume);
}

}  // namespace

std::shared_ptr<StoreHandler> MakeStoreClient() {
  // The test store is wired up before a client exists that could sell from it.
  PrepareTestStore();
  const BuildSetting& build = BuildSetting::Instance();
  if (build.selectedStoreList == Stores::Myket)
    return std::make_shared<MyketStoreHandler>(build.storeKey, std::make_shared<TestMyketBilling>());
  // The key still goes to the client, but this factory ignores it, as the test payment takes none.
  return std::make_shared<PoolakeyStoreHandler>(
      build.storeKey, [](const QString&) { return std::make_shared<TestPoolakeyPayment>(); });
}
