/*
 * Shows the start's progress and opens the first scene at its end. Events from the connection, the
 * initial data and the remote assets each set a mode, which picks the text and the bar's target;
 * Complete starts the tutorial game or the menu. The first SceneChanged then hides this screen.
 */
#include "app/startup/GameLoadingUI.h"

#include "app/content/RemoteAssetManager.h"
#include "app/link/FatalMessages.h"
#include "app/link/InitialDataHandler.h"
#include "app/link/SmartFoxManager.h"
#include "app/localdata/TutorialSwitch.h"
#include "app/scenes/SceneLoader.h"
#include "normalgame/model/NormalGame.h"
#include "platform/device/Device.h"

namespace {

// The download fills the bar from 0.6 to 0.6 + 0.2 = 0.8, where FinalPreparation takes over.
constexpr double downloadStart = 0.6;
constexpr double downloadShare = 0.2;
constexpr double barSeconds = 0.5;

void OpenFirstScene() {
  if (TutorialSwitch::Enabled()) {
    Shared<SceneLoader>().LoadGameScene(NormalGame::TutorialNormalGame(), false);
  } else {
    Shared<SceneLoader>().LoadMenuScene(nullptr, true);
  }
}

}  // namespace

void GameLoadingUI::OnStarted() {
  versionTxt->text = Device::Version();
  SmartFoxManager::Connected.Subscribe(this, [this] { SetMode(LoadingMode::Data); });
  InitialDataHandler::OnDataReceived.Subscribe(this, [this] { SetMode(LoadingMode::RemoteAssets); });
  RemoteAssetManager::AssetsDownloaded.Subscribe(this, [this] { SetMode(LoadingMode::FinalPreparation); });
  RemoteAssetManager::AssetsLoaded.Subscribe(this, [this] { SetMode(LoadingMode::Complete); });
  RemoteAssetManager::Progress.Subscribe(this, &GameLoadingUI::RemoteAssetProgress);
  // Once is enough, since later switches have their own curtain.
  Shared<SceneLoader>().SceneChanged.SubscribeOnce(this, [this] { setVisible(false); });
  SetMode(LoadingMode::Idle);
}

void GameLoadingUI::SetMode(LoadingMode mode) {
  downloadTxt->setVisible(mode == LoadingMode::RemoteAssets);
  loadingTxt->setVisible(mode != LoadingMode::Idle);
  switch (mode) {
    case LoadingMode::Idle:
      return ShowStep(0, {});
    case LoadingMode::Connection:
      return ShowStep(0.2, "در حال اتصال");
    case LoadingMode::Data:
      return ShowStep(0.4, "در حال دریافت داده");
    case LoadingMode::RemoteAssets:
      // Leaves the previous step's text in place until the first progress report replaces it.
      return SetProgressValue(downloadStart);
    case LoadingMode::FinalPreparation:
      return ShowStep(downloadStart + downloadShare, "در حال بارگذاری نهایی");
    case LoadingMode::Complete:
      ShowStep(1, {});
      return FatalMessages::RunOrReload(OpenFirstScene);
  }
}

void GameLoadingUI::ShowStep(double value, const QString& text) {
  loadingTxt->text = text;
  SetProgressValue(value);
}

void GameLoadingUI::SetProgressValue(double value) {
  value = std::clamp(value, 0.0, 1.0);
  // Two running tweens would both write progress. The new one starts from the value now shown, so
  // the bar does not jump.
  barTween.Cancel();
  barTween = Tweens::Value(this, progress, value, barSeconds, [this](double shown) { progress = shown; });
  // Without the nudge 0.7 would read 69.
  progressTxt->text = QString("%1%").arg(static_cast<int>(value * 100 + 1e-6));
}

void GameLoadingUI::RemoteAssetProgress(const QString& contentType, const QString& detail,
                                        double totalProgress) {
  downloadTxt->text = detail;
  // Maps the download's 0 to 1 onto its part of the bar: a total of 0.5 gives 0.6 + 0.2 * 0.5 =
  // 0.7.
  ShowStep(downloadStart + downloadShare * totalProgress, contentType);
}
