#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/PointerArea.h"

// The busy overlay. It covers its parent and takes its taps; each screen that waits holds its own.
class WaitPopup : public PointerArea {
  Q_OBJECT
  TEMPLATED(WaitPopup)

 public:
  REF(Label, messageText)

  void Show(const QString& waitingText) {
    messageText->text = waitingText;
    setVisible(true);
  }
  void Hide() { setVisible(false); }
};
