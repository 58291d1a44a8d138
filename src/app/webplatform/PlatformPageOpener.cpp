/*
 * Guards a button that opens a platform page: one press either opens it at once or asks for a
 * token and waits for the platform's answer.
 */
#include "app/webplatform/PlatformPageOpener.h"

#include "app/dialogs/ToastMessageManager.h"
#include "app/webplatform/PlatformWrapper.h"
#include "app/webplatform/QuvestoPlatformHandler.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Wait.h"

void PlatformPageOpener::Press() {
  if (std::exchange(isItPressed, true)) return;
  EnableButtonAfterDelay(ButtonReactivateDelay);
  if (PlatformWrapper::IsInitialized()) return openPage();

  // Drops what an earlier, unanswered press left behind. Without it, a press at 0 seconds and
  // another at 5 would open the page twice on one answer.
  waitingForToken.DropAll();
  PlatformWrapper::OnPlatformInitialized.Subscribe(&waitingForToken, [this] { OnPlatformInitialized(); });
  PlatformWrapper::OnPlatformNotInitialized.Subscribe(&waitingForToken,
                                                      [this] { OnPlatformNotInitilized(); });
  Shared<QuvestoPlatformHandler>().GetAccessToken();
}

void PlatformPageOpener::Release() {
  // The old delay has to go too. After a press at 0, a release at 1 and a press at 2, it would
  // otherwise free the button at 4 instead of 6.
  CancelPending();
  isItPressed = false;
}

void PlatformPageOpener::Abandon() {
  waitingForToken.DropAll();
  Release();
}

Task PlatformPageOpener::EnableButtonAfterDelay(double seconds) {
  co_await Wait(seconds);
  isItPressed = false;
}

void PlatformPageOpener::OnPlatformInitialized() {
  waitingForToken.DropAll();
  openPage();
}

void PlatformPageOpener::OnPlatformNotInitilized() {
  // Frees the button at once, so the player can retry without waiting out the delay.
  Abandon();
  ToastMessageManager::Show("در حال حاضر در دسترس نیست. لطفا بعدا تلاش کنید!");
}
