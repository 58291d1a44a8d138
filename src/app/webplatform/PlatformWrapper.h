#pragma once

#include "app/webplatform/PlatformRecords.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

class QQmlComponent;

// The app's door to the web platform.
namespace PlatformWrapper {

// The first three are raised once for each RegisterEventHandlers that has not been undone.
inline Event<QString> OnNewLoginReceived;
inline Event<> OnWebViewStartedClosing;
inline Event<> OnWebViewClosed;

inline Event<> OnQuvestoRewardRecieved;
inline Event<> OnPlatformNotInitialized;
inline Event<> OnPlatformInitialized;
// The game server has refused a page's login, and the linked flag is as it was before.
inline Event<> OnLoginRefused;

void Initialize(const QString& accessToken, QQmlComponent* webViewPanelTemplate, bool isLinkedToAccount,
                bool isDevelopmentMode);
bool IsInitialized();
bool IsDevelopmentMode();
bool IsLinkedToAccount();

// These throw before Initialize.
void OpenProfilePage();
void OpenShopPage();
Async<Response<int>> GetCoinBalance(const Owner& owner);

// A registration also ends with its owner.
void RegisterEventHandlers(const Owner* owner);
void UnregisterEventHandlers(const Owner* owner);

inline void HandleNewLoginReceived(const QString& loginInfo) { OnNewLoginReceived.Raise(loginInfo); }
inline void HandleWebViewStartedClosing() { OnWebViewStartedClosing.Raise(); }
inline void HandleWebViewClosed() { OnWebViewClosed.Raise(); }
inline void HandleQuvestoRewardRecieved() { OnQuvestoRewardRecieved.Raise(); }
inline void HandleFailedInit() { OnPlatformNotInitialized.Raise(); }
void HandleRefusedLogin();

}  // namespace PlatformWrapper
