#pragma once

#include "app/dialogs/Dialog.h"

// Explains the platform coin the first time its banner shows.
class QuvestoTutorial : public Dialog {
  Q_OBJECT
  TEMPLATED(QuvestoTutorial)

 public:
  static constexpr auto seenKey = "quvesto_coin_tutorial";

  REFS(QQuickItem, tutorialParts)
  REF(Button, continueBtn)

 private:
  void OnShow() override;
  Routine Reveal();
  void OnCloseME();
};
