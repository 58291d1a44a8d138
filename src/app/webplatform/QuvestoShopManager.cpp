/*
 * Requests an access token after each login and starts the platform with the answer. Tokens
 * requested elsewhere, as by PlatformPageOpener, arrive through the same subscription.
 */
#include "app/webplatform/QuvestoShopManager.h"

#include "app/webplatform/PlatformWrapper.h"
#include "app/webplatform/QuvestoPlatformHandler.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Templates.h"

void QuvestoShopManager::OnInitialDataReceived() {
  auto& handler = Shared<QuvestoPlatformHandler>();
  // Resubscribe keeps a single subscription over repeated logins; a second one would initialize
  // the platform twice for each answer.
  handler.OnGetAccessTokenReceived.Resubscribe(this, &QuvestoShopManager::OnGetAccessTokenReceived);
  handler.GetAccessToken();
}

void QuvestoShopManager::OnGetAccessTokenReceived(const QString& accessToken, int, bool isLinkedToAccount) {
  Log::Info("accessToken ");
  PlatformWrapper::Initialize(accessToken, Templates::Get(webViewPanelTemplate), isLinkedToAccount,
                              isDevelopmentMode);
}
