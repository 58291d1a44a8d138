#pragma once

#include "platform/runtime/Tweens.h"
#include "platform/ui/Label.h"

enum class LoadingMode { Idle, Connection, Data, RemoteAssets, FinalPreparation, Complete };

// The loading screen. It follows the start step by step, and at its end opens the tutorial or the menu.
class GameLoadingUI : public Component {
  Q_OBJECT
  TEMPLATED(GameLoadingUI)

 public:
  // The bar, from 0 to 1.
  STATE(double, progress, 0)
  REF(Label, loadingTxt)
  REF(Label, downloadTxt)
  REF(Label, progressTxt)
  REF(Label, versionTxt)

  void SetMode(LoadingMode mode);

 protected:
  void OnStarted() override;

 private:
  void ShowStep(double value, const QString& text);
  void SetProgressValue(double value);
  void RemoteAssetProgress(const QString& contentType, const QString& detail, double totalProgress);

  Tweener barTween;
};
