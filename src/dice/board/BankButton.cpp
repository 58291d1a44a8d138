/*
 * Turns taps on one button into either a bank event with its sound or a request for the missing
 * choice.
 */
#include "dice/board/BankButton.h"

#include "app/sound/SoundManager.h"

void BankButton::OnCreated() {
  mainButton->Clicked.Subscribe(this, [this] {
    if (choiceMissing) return DisableClicked.Raise();
    SoundManager::PlaySingleClip("bank");
    Clicked.Raise();
  });
  mainButton->DisabledClicked.Subscribe(this, [this] { DisableClicked.Raise(); });
  SetEnable(false);
}

void BankButton::SetEnable(bool enable, bool missing) {
  // A disabled button is not missing a choice: SetEnable(false, true) stores false.
  choiceMissing = enable && missing;
  mainButton->interactable = enable;
  mainImg->art = enable ? normalSprite : disableSprite;
  effectGO->setVisible(enable);
  disabledObject->setVisible(!enable);
}
