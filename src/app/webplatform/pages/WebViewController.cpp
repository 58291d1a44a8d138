/*
 * Creates the web view of one page and turns the page's text messages into actions: closing the
 * view, marking the account as linked, taking a login token or opening an address in the browser.
 * A token is held back until the view has closed and is announced only then.
 */
#include "app/webplatform/pages/WebViewController.h"

#include <QRegularExpression>

#include "app/webplatform/QuvestoPlatformManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Log.h"

namespace {

namespace Manager = QuvestoPlatformManager;

const QLatin1String tokenPrefix("token:");
const QLatin1String openUrlPrefix("openUrl:");

// Keeps tokens out of the log: a token message shrinks to its prefix, and
// "openUrl:p?token=abc&x=1" becomes "openUrl:p?token=***&x=1".
QString WithoutTokens(QString message) {
  static const QRegularExpression tokenInAddress("(?<=token=)[^&\\s]*");
  return message.startsWith(tokenPrefix) ? QString(tokenPrefix) : message.replace(tokenInAddress, "***");
}

void OnError(const QString& message) { Log::Error("Error from WebView: " + message); }
void OnHttpError(const QString& message) { Log::Error("HttpError from WebView: " + message); }

void OpenInBrowser(const QString& address) {
  // Strict parsing rejects a malformed address instead of repairing it, and other schemes are
  // dropped silently.
  const QUrl url(address, QUrl::StrictMode);
  const bool isWebAddress = url.scheme() == "http" || url.scheme() == "https";
  if (url.isValid() && isWebAddress && !url.host().isEmpty()) Device::OpenUrl(address);
}

}  // namespace

WebView* WebViewController::OpenWebPage(const QString& url, QQuickItem* parent,
                                        const QString& webViewTemplate) {
  webView = WebView::Create(webViewTemplate, parent);
  webView->MessageReceived.Subscribe(this, &WebViewController::OnCallback);
  webView->Failed.Subscribe(this, OnError);
  webView->HttpFailed.Subscribe(this, OnHttpError);
  webView->EvaluateJS("Dornel.call('ua=' + navigator.userAgent)");
  webView->SetMargins({});
  // The panel shows the view once its progress reaches 100.
  webView->setVisible(false);
  webView->LoadUrl(url);
  return webView;
}

void WebViewController::OnCallback(const QString& message, const QUrl& sender) {
  Log::Info("Call from WebView: " + WithoutTokens(message));
  // Stands before the origin check, so a page from elsewhere can still close the view.
  if (message == "close") return Manager::HideWebView();
  if (!IsFromPlatform(sender)) return;

  if (message == "finishedRegistering") {
    Manager::SetIsLinkedToAccount(true);
    Manager::HideWebView();
  } else if (message == "registerWithoutClosing") {
    Manager::SetIsLinkedToAccount(true);
  } else if (message.startsWith(tokenPrefix)) {
    Manager::AssumeLinked();
    newToken = message.mid(tokenPrefix.size());
    // The token and the listener must be in place before the view is hidden, since the closed
    // event delivers them. A later token message overwrites the token.
    Manager::OnWebViewClosed.Resubscribe(this, &WebViewController::RaiseNewTokenEvent);
    Manager::HideWebView();
  } else if (message.startsWith(openUrlPrefix)) {
    OpenInBrowser(message.mid(openUrlPrefix.size()));
  }
}

// Both count: a platform page may frame a stranger, and a stranger may frame a platform page.
bool WebViewController::IsFromPlatform(const QUrl& sender) const {
  const QUrl platform(Manager::WebUrl());
  return WebView::IsSameOrigin(sender, platform) && WebView::IsSameOrigin(webView->address, platform);
}

void WebViewController::RaiseNewTokenEvent() {
  // Without this, a later close would announce the same token again.
  Manager::OnWebViewClosed.Unsubscribe(this);
  Manager::RaiseOnNewLoginReceived(newToken);
}
