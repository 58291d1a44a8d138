/*
 * Lifts the back button's canvas over the dialog layer while the ladder offer is in front, and
 * drops it otherwise. It follows the shared dialog events and the opening and closing of dialogs.
 */
#include "dice/help/BackButtonGameNavbarController.h"

#include "app/dialogs/DialogManager.h"
#include "dice/powerups/UntumbikDialogExitGameDialogHandlers.h"
#include "dice/powerups/UntumbikDialogView.h"
#include "platform/runtime/Layers.h"

void BackButtonGameNavbarController::OnEnabled() {
  auto& channel = Shared<UntumbikDialogExitGameDialogHandlers>();
  channel.ExitDialogOnShow.Subscribe(this, &BackButtonGameNavbarController::ResetBackButtonCanvas);
  channel.UntumbikDialogOnShow.Subscribe(this, &BackButtonGameNavbarController::ModifyBackButtonCanvas);

  // Over the offer only: not over the shop that it opens, nor over the dialogs that follow it.
  auto& dialogs = DialogManager::Instance();
  dialogs.DialogOpened.Subscribe(this, [this](Dialog* dialog) {
    // The cast gives null for other dialogs. The lift for the offer itself comes from
    // UntumbikDialogOnShow.
    if (!qobject_cast<UntumbikDialogView*>(dialog)) ResetBackButtonCanvas();
  });
  dialogs.DialogClosed.Subscribe(this, [this, &dialogs] {
    // A closing dialog may uncover the offer again, so the canvas is lifted only if the offer is
    // open, visible and enabled.
    const auto* offer = dialogs.GetOpenedDialog<UntumbikDialogView>();
    offer && offer->isVisible() && offer->isEnabled() ? ModifyBackButtonCanvas() : ResetBackButtonCanvas();
  });
}

void BackButtonGameNavbarController::ModifyBackButtonCanvas() { Layers::Lift(canvas, Layer::Dialog, 2); }

void BackButtonGameNavbarController::ResetBackButtonCanvas() { Layers::Drop(canvas); }
