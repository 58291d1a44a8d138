/*
 * Opens the gift dialog with a click sound for as long as some channel is still to be joined.
 */
#include "social/gifts/SocialDiceGiftButton.h"

#include "app/dialogs/DialogManager.h"
#include "app/sound/SoundManager.h"
#include "social/gifts/SocialButton.h"
#include "social/gifts/SocialDiceGiftDialog.h"

void SocialDiceGiftButton::OnStarted() {
  socialButton->Clicked.Subscribe(this, [] {
    SoundManager::PlaySingleClip("Click");
    DialogManager::Instance().ShowDialog<SocialDiceGiftDialog>(DialogShowOption::OnTop);
  });
  // Checked only at the start, so joining the last channel later does not remove the button.
  if (SocialButton::HasJoined(Socials::Everything)) Destroy(this);
}
