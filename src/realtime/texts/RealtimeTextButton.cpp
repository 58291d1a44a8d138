/*
 * Keeps the chat button only where the Realtime setting enableChat is on; otherwise the component
 * destroys itself before it listens for a click.
 */
#include "realtime/texts/RealtimeTextButton.h"

#include "app/settings/Settings.h"
#include "platform/runtime/Shared.h"
#include "realtime/texts/RealtimeTextMessagesDialog.h"

void RealtimeTextButton::OnStarted() {
  if (!Shared<Settings>().GetBool("Realtime", "enableChat", false)) return Destroy(this);
  chatButton->Clicked.Subscribe(this, &RealtimeTextButton::OpenChatDialog);
}

void RealtimeTextButton::OpenChatDialog() {
  DialogManager::Instance().ShowDialog<RealtimeTextMessagesDialog>(DialogShowOption::OnTop);
}
