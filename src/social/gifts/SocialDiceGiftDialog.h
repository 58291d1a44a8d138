#pragma once

#include "app/dialogs/Dialog.h"
#include "platform/runtime/Animator.h"

// Offers a gift for each of the game's channels that the player joins.
class SocialDiceGiftDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(SocialDiceGiftDialog)

 public:
  REF(Animator, animator)

 private:
  void OnShow() override { animator->SetBool("show", true); }
  void OnClose() override { animator->SetBool("show", false); }
};
