/*
 * Keeps the linked mark current while the settings are shown. Begin() ties the platform's login,
 * refusal and web view events to one owner, and End() drops them together. Clicks go through the
 * opener, which calls back into OpenProfilePage() and is released when the web view closes.
 */
#include "home/settings/PlatformAccountRow.h"

#include "app/player/User.h"
#include "app/webplatform/PlatformWrapper.h"
#include "app/webplatform/QuvestoPlatformHandler.h"
#include "platform/runtime/Shared.h"

PlatformAccountRow::PlatformAccountRow() : opener([this] { OpenProfilePage(); }) {}

void PlatformAccountRow::OnCreated() {
  profileButton->Clicked.Subscribe(this, [this] { opener.Press(); });
}

void PlatformAccountRow::Begin() {
  // Clears an earlier Begin() first, so calling it twice doesn't double the handlers.
  End();
  Shared<QuvestoPlatformHandler>().OnLoginWithQuvestoIDReceived.Subscribe(
      &whileShown, [this](int quvestoId) { OnLoginWithQuvestoID(quvestoId); });
  PlatformWrapper::OnLoginRefused.Subscribe(&whileShown, [this] { Refresh(); });
  PlatformWrapper::OnWebViewClosed.Subscribe(&whileShown, [this] {
    opener.Release();
    Refresh();
  });
  PlatformWrapper::RegisterEventHandlers(&whileShown);
  Refresh();
}

void PlatformAccountRow::End() {
  opener.Abandon();
  PlatformWrapper::UnregisterEventHandlers(&whileShown);
  whileShown.DropAll();
}

void PlatformAccountRow::OpenProfilePage() {
  Refresh();
  PlatformWrapper::OpenProfilePage();
}

void PlatformAccountRow::Refresh() {
  quvestoAccountToggle->OnValueChange(PlatformWrapper::IsLinkedToAccount());
}

void PlatformAccountRow::OnLoginWithQuvestoID(int quvestoId) {
  Shared<User>().SetQuvestoID(quvestoId);
  // An id of 0 means no linked account.
  quvestoAccountToggle->OnValueChange(quvestoId != 0);
}
