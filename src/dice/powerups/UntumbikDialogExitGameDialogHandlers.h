#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Shared.h"

// The shared channel by which the ladder offer, the exit dialogs and the back button keep out of each
// other's way.
struct UntumbikDialogExitGameDialogHandlers {
  void InvokeExitDialogOnShow() const { ExitDialogOnShow.Raise(); }
  void InvokeExitDialogOnClose() const { ExitDialogOnClose.Raise(); }
  void InvokeUntumbikDialogOnShow() const { UntumbikDialogOnShow.Raise(); }
  void InvokeGiveUpOnShow() const { GiveUpOnShow.Raise(); }

  // Also raised when the game finishes.
  Event<> ExitDialogOnShow;
  Event<> ExitDialogOnClose;
  Event<> UntumbikDialogOnShow;
  Event<> GiveUpOnShow;
};
