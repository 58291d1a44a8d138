#pragma once

#include "app/dialogs/Dialog.h"
#include "platform/runtime/Animator.h"

// Explains bombs, the first time that the player chooses a box with one.
class BombTutorialDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(BombTutorialDialog)

 public:
  REF(Animator, animator)

 private:
  void OnShow() override { animator->SetBool("show", true); }
  void OnClose() override { animator->SetBool("show", false); }
};
