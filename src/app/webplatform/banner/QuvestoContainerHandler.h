#pragma once

#include "app/webplatform/PlatformPageOpener.h"
#include "app/webplatform/banner/QuvestoBannerManager.h"

class Scene;

// The menu's place for the coin banner. It also turns a login made on any platform page into a game login,
// so it must live wherever a page can open.
class QuvestoContainerHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(QString, quvestoBannerAssetKey, "quvesto_banner")
  STATE(bool, hasBanner, false)

  QuvestoContainerHandler();

 private:
  void OnCreated() override;
  void OnDestroyed() override { shopOpener.Abandon(); }
  Task LoadBannerAsync();
  void HandleLoadedBanner(const QuvestoBannerAsset& asset);
  void ExplainTheCoin();
  const Scene* OwnScene() const;
  void InitializeBanner();
  Task UpdateCoinBalance();
  void UpdateCoinBalanceOnWebViewClosed();
  void OnNewLoginReceived(const QString& accessToken);
  void TryInitializePlatform();

  Ref<QuvestoBannerManager> bannerInstance;
  PlatformPageOpener shopOpener;
};
