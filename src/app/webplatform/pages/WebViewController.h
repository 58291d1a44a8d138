#pragma once

#include "platform/webview/WebView.h"

// Sets up a platform page's web view and obeys the page's messages. It ends with its panel, and so does a
// login that is still waiting for the page to close.
class WebViewController : public Owner {
 public:
  WebView* OpenWebPage(const QString& url, QQuickItem* parent, const QString& webViewTemplate);

 private:
  void OnCallback(const QString& message, const QUrl& sender);
  bool IsFromPlatform(const QUrl& sender) const;
  void RaiseNewTokenEvent();

  Ref<WebView> webView;
  QString newToken;
};
