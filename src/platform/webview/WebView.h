#pragma once

#include <QMarginsF>
#include <QUrl>

#include "platform/runtime/Component.h"

// An embedded web page. It talks to the app with `Dornel.call("text")`.
// Only WebView.qml names the browser engine, so nothing of it is loaded until a page opens: make one
// through Create, never inside another template.
class WebView : public Component {
  Q_OBJECT
  TEMPLATED(WebView)

 public:
  // What the engine is asked to load.
  STATE(QUrl, request, {})
  // Where the view is now, wherever the page has led it.
  STATE(QUrl, address, {})
  // In percent.
  STATE(int, progress, 0)
  STATE(int, textZoom, 100)
  STATE(double, canvasScale, 1)

  static WebView* Create(const QString& templateName, QQuickItem* parent);
  static bool IsSameOrigin(const QUrl& first, const QUrl& second);

  void LoadUrl(const QString& url);
  // Waits for the page, if none has loaded yet.
  void EvaluateJS(const QString& script);
  // From the parent's edges; a negative one reaches past it.
  void SetMargins(const QMarginsF& margins);

  // With the origin of the frame that sent it, which a page cannot forge.
  Event<QString, QUrl> MessageReceived;
  // These three are about the main page only.
  Event<QString> Failed;
  Event<QString> HttpFailed;
  Event<QUrl> Loaded;

  Q_INVOKABLE void receive(const QString& message, const QUrl& origin) {
    MessageReceived.RaiseGuarded(message, origin);
  }
  Q_INVOKABLE void fail(const QString& reason, int httpStatus);
  Q_INVOKABLE void finish();
  Q_SIGNAL void scriptRequested(const QString& script);

 private:
  void OnCreated() override;

  bool hasPage = false;
  QStringList waitingScripts;
};
