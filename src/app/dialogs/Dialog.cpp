/*
 * Runs the dialog's own part of the show and close steps, while DialogManager keeps the stack and
 * the timing.
 */
#include "app/dialogs/Dialog.h"

#include "app/dialogs/DialogManager.h"
#include "platform/runtime/Log.h"

void Dialog::Close() { DialogManager::Instance().CloseDialog(this); }

void Dialog::OnCreated() {
  if (closeButton) closeButton->Clicked.Subscribe(this, &Dialog::Close);
}

void Dialog::Show() {
  Log::Info("Show");
  shown = true;
  if (const auto fill = std::exchange(spawn, nullptr)) fill(this);
  // The filler may have closed the dialog again, and BeginClose has then cleared shown.
  if (shown) OnShow();
}

void Dialog::BeginClose() {
  shown = false;
  setEnabled(false);
  Guarded([this] { OnClose(); });
}
