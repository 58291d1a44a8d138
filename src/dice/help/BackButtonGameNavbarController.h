#pragma once

#include "app/dialogs/Dialog.h"

// Lifts the top bar's back button over the ladder offer, so that the player can still leave the game.
class BackButtonGameNavbarController : public Component {
  Q_OBJECT
  TEMPLATED(BackButtonGameNavbarController)

 public:
  REF(QQuickItem, canvas)

  void ModifyBackButtonCanvas();
  void ResetBackButtonCanvas();

 private:
  void OnEnabled() override;
  void OnDisabled() override { DropAll(); }
};
