#pragma once

#include "app/webplatform/pages/WebViewController.h"
#include "platform/ui/Button.h"

// The full-screen panel of one platform page: it slides in, waits for the page, and destroys itself once
// it has slid out.
class WebViewPanel : public Component {
  Q_OBJECT
  TEMPLATED(WebViewPanel)

 public:
  REF(QQuickItem, background)
  REF(QQuickItem, loadingObject)
  REF(QQuickItem, failureNotice)
  REF(QQuickItem, pageHolder)
  REF(Button, closeButton)
  VALUE(double, openAnimationDuration, 0.4)
  VALUE(double, closeAnimationDuration, 0.4)
  VALUE(double, showCloseButtonAfter, 3)
  VALUE(QString, webViewTemplate, "WebView")

  void ShowWebView(const QString& url);
  // Closes as the page has asked.
  void HideWebView();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  using Easing = double (*)(double);

  void OnCloseButtonClicked();
  void OnLoadFailed();
  bool BeginClosing();
  void DestroyPanel();

  Routine AnimateOpenPanel();
  Routine AnimateClosePanel();
  Routine AnimateCloseWebView();
  Routine AnimatePanel(double startY, double endY, double duration, Easing easing);
  Routine Animate(double duration, Easing easing, std::function<void(double)> apply);

  WebViewController controller;
  Ref<WebView> webView;
  bool hasFailed = false;
  bool isClosing = false;
};
