/*
 * Takes the player from the terms to a connection. Accepting the terms is recorded in the local
 * data, so the question returns at each start until then. The server comes either straight from
 * the build settings or through the route dialog's event, and both ways meet in ServerDataReady,
 * which connects and moves the loading screen on. The store's events are subscribed to before any
 * of this.
 */
#include "app/startup/GameManager.h"

#include "app/dialogs/MessageDialog.h"
#include "app/link/FatalMessages.h"
#include "app/localdata/LocalData.h"
#include "app/scenes/SceneLoader.h"
#include "platform/device/Device.h"
#include "platform/runtime/Log.h"
#include "shop/purchases/IAPManager.h"
#include "shop/purchases/PurchaseReactions.h"
#include "shop/purchases/VerifyingHandler.h"

void GameManager::SetEngineLogger(bool enabled) {
  // Written before the switch, so turning off a running log still leaves a last line.
  Log::Warning(enabled ? "Logging is on" : "Logging is off");
  Log::SetEnabled(enabled);
}

void GameManager::OnStarted() {
  // Must come first: the route dialog answers through these subscriptions, and an answer raised
  // before them would be lost.
  SubscribeEvents();
  if (LocalData::Map().ContainsKey(agreementKey)) {
    StartConnection();
  } else {
    ShowAgreement();
  }
}

void GameManager::SubscribeEvents() {
  SubscribePurchaseEvents();
  routerInfoDialog->ServerDataReady.Subscribe(this, &GameManager::ServerDataReady);
  routerInfoDialog->PanelShown.Subscribe(this, [this] { loadingUI->SetMode(LoadingMode::Idle); });
  // The old scene is gone by then, so a reload is the only way on.
  Shared<SceneLoader>().SceneChangeFailed.Subscribe(this, [] { FatalMessages::ShowUnexpectedError(); });
}

void GameManager::SubscribePurchaseEvents() {
  auto& purchases = Shared<IAPManager>();
  purchases.Initialized.Subscribe(this, &GameManager::InitSuccess);
  purchases.InitializeFailed.Subscribe(this, &GameManager::InitFailed);
  purchases.PurchaseSuccess.Subscribe(
      this, [](const ShopItemDataPtr& item, const QString&) { PurchaseReactions::OnPurchaseSuccess(item); });
  purchases.PurchaseFailed.Subscribe(this, [](const ShopItemDataPtr&, const QString& message) {
    PurchaseReactions::PurchaseFailed(message);
  });
  // A sale refused at verification takes the same path as a purchase the store reports as failed.
  VerifyingHandler::SaleRefused.Subscribe(this, &PurchaseReactions::PurchaseFailed);
  Log::Info("subscribed to PurchaseFailed");
}

void GameManager::InitSuccess() { Log::Info("Store init success"); }

void GameManager::InitFailed(const QString& error) { Log::Warning("Store init failed : " + error); }

void GameManager::ShowAgreement() {
  const auto openTerms = [] { Device::OpenUrl(BuildSetting::Instance().termsUrl); };
  const auto agree = Bind([this] {
    // Only the key's presence counts, because OnStarted asks ContainsKey. A null value is enough
    // to skip the terms at the next start.
    LocalData::Map().PutNull(agreementKey);
    StartConnection();
  });
  MessageDialog::Show(
      "برای ساخت حساب کاربری در بازی Dornel، باید موافقت خود را با قوانین استفاده از این بازی اعلام کنید.",
      "موافقت با قوانین",
      {{"خروج", CLR::Red, QuitApplication, false},
       {"قوانین", CLR::Blue, openTerms, false},
       {"موافقم", CLR::Green, agree, true}},
      DialogShowOption::OnTop, false, false);
}

void GameManager::StartConnection() {
  // A fixed server needs no lookup, so this way also leaves the logger setting as it is.
  if (!BuildSetting::UseRouter()) return ServerDataReady(BuildSetting::Server());
  SetEngineLogger(BuildSetting::Instance().developmentBuild);
  // The route service expects this text at a first lookup, whatever the store.
  routerInfoDialog->RequestRoute("Cafe-Bazaar");
}

void GameManager::ServerDataReady(const Server& server) {
  smartFoxManager->Connect(server.ip, server.port);
  loadingUI->SetMode(LoadingMode::Connection);
}
