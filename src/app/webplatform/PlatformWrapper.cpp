/*
 * Passes the app's calls on to QuvestoPlatformManager and raises the manager's page events again
 * as its own. It holds no state itself: the flags are read from the manager at each call.
 */
#include "app/webplatform/PlatformWrapper.h"

#include "app/webplatform/QuvestoPlatformManager.h"

namespace PlatformWrapper {

namespace Manager = QuvestoPlatformManager;

void Initialize(const QString& accessToken, QQmlComponent* webViewPanelTemplate, bool isLinkedToAccount,
                bool isDevelopmentMode) {
  Manager::Initialize(accessToken, webViewPanelTemplate, isLinkedToAccount, isDevelopmentMode);
  // Raised after the manager is set up, because listeners open pages right away and that throws
  // while it is not initialized.
  OnPlatformInitialized.Raise();
}

bool IsInitialized() { return Manager::IsInitialized(); }
bool IsDevelopmentMode() { return Manager::IsDevelopmentMode(); }
bool IsLinkedToAccount() { return Manager::IsLinkedToAccount(); }

void OpenProfilePage() { Manager::OpenProfilePage(); }
void OpenShopPage() { Manager::OpenShopPage(); }

Async<Response<int>> GetCoinBalance(const Owner& owner) {
  if (!IsInitialized())
    throw Failure("PlatformWrapper is not initialized. Please call Initialize method first.");
  co_return co_await Manager::GetCoinBalance(owner);
}

// The owner is the key to all three subscriptions, so UnregisterEventHandlers needs the same
// pointer to find them.
void RegisterEventHandlers(const Owner* owner) {
  Manager::OnNewLoginReceived.Subscribe(owner, HandleNewLoginReceived);
  Manager::OnWebViewStartedClosing.Subscribe(owner, HandleWebViewStartedClosing);
  Manager::OnWebViewClosed.Subscribe(owner, HandleWebViewClosed);
}

void UnregisterEventHandlers(const Owner* owner) {
  Manager::OnNewLoginReceived.Unsubscribe(owner);
  Manager::OnWebViewStartedClosing.Unsubscribe(owner);
  Manager::OnWebViewClosed.Unsubscribe(owner);
}

void HandleRefusedLogin() {
  // Withdrawn before the event, so a listener that asks IsLinkedToAccount already gets the
  // confirmed value.
  Manager::WithdrawAssumedLink();
  OnLoginRefused.Raise();
}

}  // namespace PlatformWrapper
