#include "platform/webview/WebView.h"

#include <unistd.h>

#include <QQuickWindow>

#include "platform/runtime/Log.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/Templates.h"

namespace {

// The engine reads these once, as it starts.
void PrepareEngine(const QQuickWindow& window) {
  // Its sandbox refuses to start for root.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  const bool drawsInSoftware = window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
  if (drawsInSoftware && !qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
}

int PortOf(const QUrl& url) { return url.port(url.scheme() == "https" ? 443 : 80); }

}  // namespace

WebView* WebView::Create(const QString& templateName, QQuickItem* parent) {
  PrepareEngine(Require(parent->window(), "the window"));
  return Instantiate<WebView>(Templates::Get(templateName), parent);
}

bool WebView::IsSameOrigin(const QUrl& first, const QUrl& second) {
  return !first.host().isEmpty() && first.scheme() == second.scheme() && first.host() == second.host() &&
         PortOf(first) == PortOf(second);
}

void WebView::OnCreated() {
  const auto followCanvas = [this] { canvasScale = Stage::Current().Canvas().scale(); };
  Stage::Current().Resized.Subscribe(this, followCanvas);
  followCanvas();
}

void WebView::EvaluateJS(const QString& script) {
  if (hasPage) {
    Q_EMIT scriptRequested(script);
  } else {
    waitingScripts.append(script);
  }
}

void WebView::LoadUrl(const QString& url) {
  // It carries the player's token: no line of the log, ours or Qt's, may show it.
  Log::ConcealAddress(url);
  request = QUrl(url);
}

void WebView::SetMargins(const QMarginsF& margins) {
  const QRectF area = parentItem()->boundingRect().marginsRemoved(margins);
  setPosition(area.topLeft());
  setSize(area.size());
}

void WebView::fail(const QString& reason, int httpStatus) {
  // The query stays out of the report: it may hold a token.
  const QString page =
      (address->isEmpty() ? *request : *address).toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
  if (httpStatus > 0) {
    HttpFailed.RaiseGuarded(QString::number(httpStatus) + " at " + page);
  } else {
    Failed.RaiseGuarded(reason + " at " + page);
  }
}

void WebView::finish() {
  hasPage = true;
  for (const QString& script : std::exchange(waitingScripts, {})) EvaluateJS(script);
  Loaded.RaiseGuarded(address);
}
