/*
 * Ends a showing by dropping the subscriptions that OnShow made, and puts the dialogs' messages on
 * screen.
 */
#include "app/phone/PhoneDialog.h"

#include "app/dialogs/MessageDialog.h"

void PhoneDialog::OnClose() {
  animator->SetBool("show", false);
  listening.DropAll();
}

void PhoneDialog::Tell(const QString& message, DialogShowOption option, const QString& title) {
  MessageDialog::ShowSimpleMessage(message, title, {"باشه", CLR::Green}, option);
}
