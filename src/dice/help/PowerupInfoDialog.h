/*
 * Provides two power-up help dialogs over a shared base; each type has its own Show, which opens
 * it on top.
 */
#pragma once

#include "app/dialogs/DialogManager.h"
#include "platform/runtime/Log.h"

// What the two power-up helps share.
class PowerupHelpDialog : public Dialog {
  Q_OBJECT
  QML_ANONYMOUS

 private:
  // Both dialogs log this same line, so the log does not tell which one was shown.
  void OnShow() override { Log::Info("PowerupInfoDialog OnShow"); }
};

class PowerupInfoDialog : public PowerupHelpDialog {
  Q_OBJECT
  TEMPLATED(PowerupInfoDialog)

 public:
  static void Show() { DialogManager::Instance().ShowDialog<PowerupInfoDialog>(DialogShowOption::OnTop); }
};

// For a board without the untumbik button.
class PowerupWithoutUntumbikInfoDialog : public PowerupHelpDialog {
  Q_OBJECT
  TEMPLATED(PowerupWithoutUntumbikInfoDialog)

 public:
  static void Show() {
    DialogManager::Instance().ShowDialog<PowerupWithoutUntumbikInfoDialog>(DialogShowOption::OnTop);
  }
};
