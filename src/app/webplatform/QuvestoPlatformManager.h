#pragma once

#include "app/webplatform/PlatformRecords.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

class QQmlComponent;

// The web platform's pages and coin balance. The rest of the app goes through PlatformWrapper.
// Opening or hiding a page, or asking for the balance, throws before Initialize.
namespace QuvestoPlatformManager {

inline Event<> OnInitialized;
inline Event<> OnWebViewStartedClosing;
inline Event<> OnWebViewClosed;
// With the token of a login made on a page.
inline Event<QString> OnNewLoginReceived;

// May be called again; an open page stays open.
void Initialize(const QString& accessToken, QQmlComponent* panelTemplate, bool isLinkedToAccount,
                bool developmentMode);

bool IsInitialized();
bool IsDevelopmentMode();
bool IsLinkedToAccount();
void SetIsLinkedToAccount(bool isLinked);
// A page's login counts as a link until the game server refuses it.
void AssumeLinked();
void WithdrawAssumedLink();

QString APIUrl();
QString WebUrl();
// Carries the access token: never log it.
QString CreateWebUrl(const QString& path);

void OpenProfilePage();
void OpenShopPage();
// Nothing happens while a page is open.
void ShowWebView(const QString& url);
void HideWebView();

// A failed request is a response with an error; a body that is not JSON throws.
Async<Response<int>> GetCoinBalance(const Owner& owner);

inline void RaiseOnWebViewStartedClosing() { OnWebViewStartedClosing.Raise(); }
inline void RaiseOnWebViewClosed() { OnWebViewClosed.Raise(); }
inline void RaiseOnNewLoginReceived(const QString& token) { OnNewLoginReceived.Raise(token); }

}  // namespace QuvestoPlatformManager
