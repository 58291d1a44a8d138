/*
 * Declares a dialog whose switches, buttons and account row are bound through REF, with private
 * handlers for them and private overrides of the Dialog lifecycle calls.
 */
#pragma once

#include "app/dialogs/Dialog.h"
#include "home/settings/PlatformAccountRow.h"
#include "platform/ui/Toggle.h"

// Sound and hint switches, the player's accounts, the tutorial's replay and the way to support.
class SettingDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(SettingDialog)

 public:
  REF(Toggle, musicToggle)
  REF(Toggle, sfxToggle)
  REF(Toggle, hintToggle)
  REF(QQuickItem, hintHolder)
  REF(Toggle, phoneToggle)
  REF(Button, phoneButton)
  REF(PlatformAccountRow, platformAccountRow)
  REF(Button, tutorialButton)
  REF(Button, supportBtn)

 private:
  void OnCreated() override;
  void OnShow() override;
  void OnClose() override;

  void ToggleMusic(bool on);
  void ToggleSfx(bool on);
  void ToggleHint(bool on);
  void ShowAccount();
  void PhoneVerified(const QString& phone);
  void TutorialClicked();
  void SupportButtonClicked();

  // A separate Owner, so that what is tied to it can be dropped while the dialog's own
  // subscriptions stay.
  Owner whileShown;
};
