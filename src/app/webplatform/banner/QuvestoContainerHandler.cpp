/*
 * Loads the coin banner from remote content, shows it and keeps its balance text current. Creation
 * subscribes to the platform's events and then starts the load; a banner that arrives gets a
 * placeholder text, is explained by a queued dialog if the player has not seen it, and then asks
 * for the balance. A closed web view or a received reward asks again, while a new login token goes
 * to the shared platform handler.
 */
#include "app/webplatform/banner/QuvestoContainerHandler.h"

#include "app/content/RemoteAssetManager.h"
#include "app/dialogs/DialogManager.h"
#include "app/localdata/LocalData.h"
#include "app/webplatform/PlatformWrapper.h"
#include "app/webplatform/QuvestoPlatformHandler.h"
#include "app/webplatform/banner/QuvestoTutorial.h"
#include "platform/runtime/Layers.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Templates.h"

QuvestoContainerHandler::QuvestoContainerHandler() : shopOpener(PlatformWrapper::OpenShopPage) {}

void QuvestoContainerHandler::OnCreated() {
  PlatformWrapper::RegisterEventHandlers(this);
  PlatformWrapper::OnWebViewClosed.Subscribe(this,
                                             &QuvestoContainerHandler::UpdateCoinBalanceOnWebViewClosed);
  PlatformWrapper::OnQuvestoRewardRecieved.Subscribe(
      this, &QuvestoContainerHandler::UpdateCoinBalanceOnWebViewClosed);
  PlatformWrapper::OnNewLoginReceived.Subscribe(this, &QuvestoContainerHandler::OnNewLoginReceived);
  LoadBannerAsync();
}

Task QuvestoContainerHandler::LoadBannerAsync() {
  const auto asset = co_await RemoteAssetManager::LoadAsset<QuvestoBannerAsset>(this, quvestoBannerAssetKey);
  // An asset that exists under the key but yields no banner is logged as an error; a key without
  // an asset is passed over in silence.
  if (asset) {
    HandleLoadedBanner(*asset);
  } else if (RemoteAssetManager::GetAsset(quvestoBannerAssetKey)) {
    Log::Error("Failed to load QuvestoBanner");
  }
}

void QuvestoContainerHandler::HandleLoadedBanner(const QuvestoBannerAsset& asset) {
  Log::Info("Loaded QuvestoBanner");
  bannerInstance =
      Instantiate<QuvestoBannerManager>(this, {{"picture", asset.picture}, {"title", asset.title}});
  hasBanner = true;
  // The loading text goes in before the balance is requested, so the amount can replace it.
  InitializeBanner();
  ExplainTheCoin();
  UpdateCoinBalance();
}

void QuvestoContainerHandler::ExplainTheCoin() {
  if (LocalData::Map().ContainsKey(QuvestoTutorial::seenKey)) return;
  // A cached banner loads while the menu is still being made, and the menu's activation closes what opened
  // before it.
  const Scene* menu = OwnScene();
  // Each change of the active scene runs the whole check again, so a change to some other scene
  // only renews the wait. Without an owning scene the dialog is queued at once.
  if (menu && Scenes::Active() != menu) {
    Scenes::ActiveChanged.SubscribeOnce(this, &QuvestoContainerHandler::ExplainTheCoin);
    return;
  }
  DialogManager::Instance().ShowDialog<QuvestoTutorial>(DialogShowOption::Queue);
}

const Scene* QuvestoContainerHandler::OwnScene() const {
  for (const QQuickItem* item = this; item; item = Layers::HomeParent(item)) {
    if (const auto* scene = qobject_cast<const Scene*>(item)) return scene;
  }
  return nullptr;
}

void QuvestoContainerHandler::InitializeBanner() {
  bannerInstance->Init("در حال بارگذاری  ...  ", [this] { shopOpener.Press(); });
}

Task QuvestoContainerHandler::UpdateCoinBalance() {
  // Until the platform is initialized this only asks for an access token and leaves the banner's
  // text as it is.
  if (!PlatformWrapper::IsInitialized()) {
    Log::Info("Platform is not initialized. Attempting to get access token from server...");
    TryInitializePlatform();
    co_return;
  }
  const Response<int> balance = co_await PlatformWrapper::GetCoinBalance(*this);
  const QString amount = QString::number(balance.result);
  if (balance.HasError()) {
    Log::Error("Failed to retrieve coin balance: GetCoinError");
  } else {
    Log::Info("Updated coin balance: " + amount);
  }
  // The events are subscribed before the banner loads, so a balance can arrive with no banner to
  // show it.
  if (bannerInstance) bannerInstance->UpdateQuvestoCoin(balance.HasError() ? "در حال بارگذاری" : amount);
}

void QuvestoContainerHandler::UpdateCoinBalanceOnWebViewClosed() {
  shopOpener.Release();
  Log::Info("UpdateCoinBalanceOnWebViewClosed");
  UpdateCoinBalance();
}

void QuvestoContainerHandler::OnNewLoginReceived(const QString& accessToken) {
  Log::Info("OnNewLoginReceived ");
  Shared<QuvestoPlatformHandler>().LoginWithQuvestoID(accessToken);
}

void QuvestoContainerHandler::TryInitializePlatform() { Shared<QuvestoPlatformHandler>().GetAccessToken(); }
