#pragma once

#include "platform/ui/Button.h"

// The way into the free realtime match, from a level that the server sets.
class MainFreePlayButton : public Component {
  Q_OBJECT
  TEMPLATED(MainFreePlayButton)

 public:
  REF(Button, playButton)

 private:
  void OnCreated() override;
  void Clicked();
};
