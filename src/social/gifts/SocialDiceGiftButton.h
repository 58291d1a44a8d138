#pragma once

#include "platform/ui/Button.h"

// Opens the channel gifts. It removes itself when it starts with none left.
class SocialDiceGiftButton : public Component {
  Q_OBJECT
  TEMPLATED(SocialDiceGiftButton)

 public:
  REF(Button, socialButton)

 private:
  void OnStarted() override;
};
