/*
 * Slides a panel in, reveals its page once loaded, and slides out before destroying itself. The
 * opening routine polls the page's progress each frame; a failure ends that wait and leaves a
 * notice with the close button. The page's own request, the button and the back key all pass
 * through BeginClosing, and both closing animations end in DestroyPanel.
 */
#include "app/webplatform/pages/WebViewPanel.h"

#include <cmath>

#include "app/webplatform/QuvestoPlatformManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Wait.h"

namespace {

// The halves meet in the middle: at t = 0.5 the second one gives 1 - 1 / 2 = 0.5, which is also 16
// * 0.5^5.
double EaseInOutQuint(double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(2 - 2 * t, 5) / 2; }
// The curve only reaches about 0.999 at t = 1, so the end is set by hand.
double EaseOutExpo(double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }

}  // namespace

void WebViewPanel::OnCreated() {
  background->setVisible(false);
  loadingObject->setVisible(false);
  failureNotice->setVisible(false);
  closeButton->setVisible(false);
  closeButton->Clicked.Subscribe(this, &WebViewPanel::OnCloseButtonClicked);
  // The dialogs under the page must not close unseen.
  Input::backKeyHolder = this;
  Input::HeldBackReleased.Subscribe(this, &WebViewPanel::OnCloseButtonClicked);
}

void WebViewPanel::OnDestroyed() { controller.DropAll(); }

void WebViewPanel::ShowWebView(const QString& url) {
  webView = controller.OpenWebPage(url, pageHolder, webViewTemplate);
  webView->Failed.Subscribe(this, &WebViewPanel::OnLoadFailed);
  webView->HttpFailed.Subscribe(this, &WebViewPanel::OnLoadFailed);
  const auto fitPage = [this] { webView->SetMargins({}); };
  // The web view is the connection's context, so the refitting ends with it.
  connect(pageHolder, &QQuickItem::heightChanged, webView, fitPage);
  AnimateOpenPanel();
}

void WebViewPanel::HideWebView() {
  if (BeginClosing()) AnimateCloseWebView();
}

void WebViewPanel::OnCloseButtonClicked() {
  if (BeginClosing()) AnimateClosePanel();
}

// A page that has failed cannot ask to close, so the way out must be ours.
void WebViewPanel::OnLoadFailed() {
  // A late failure must not disturb a closing animation that is already running.
  if (isClosing) return;
  hasFailed = true;
  webView->setVisible(false);
  loadingObject->setVisible(false);
  failureNotice->setVisible(true);
  closeButton->setVisible(true);
}

bool WebViewPanel::BeginClosing() {
  // Only the first request gets true, so two closing animations cannot run together.
  if (std::exchange(isClosing, true)) return false;
  // Stops an opening that is still moving the background or waiting for the page. It has to come
  // before the closing routine starts, or it would cancel that too.
  CancelRoutines();
  QuvestoPlatformManager::RaiseOnWebViewStartedClosing();
  return true;
}

void WebViewPanel::DestroyPanel() {
  // Raised before the destruction, because a login waiting in the controller ends with the panel.
  QuvestoPlatformManager::RaiseOnWebViewClosed();
  Destroy(this);
}

Routine WebViewPanel::AnimateOpenPanel() {
  const double restingY = background->y();
  background->setVisible(true);
  loadingObject->setVisible(true);
  co_await AnimatePanel(restingY + 1.5 * height(), restingY, openAnimationDuration, EaseInOutQuint);

  for (double loadingTime = 0; webView->progress < 100 && !hasFailed;) {
    loadingTime += Clock::FrameTime();
    if (loadingTime > showCloseButtonAfter) closeButton->setVisible(true);
    co_await NextFrame();
  }
  // The failure may have come during the slide, and the notice must then stay up.
  if (hasFailed) co_return;
  webView->setVisible(true);
  loadingObject->setVisible(false);
  closeButton->setVisible(false);
}

Routine WebViewPanel::AnimateClosePanel() {
  webView->setVisible(false);
  background->setVisible(true);
  co_await AnimatePanel(background->y(), background->y() + 1.8 * height(), closeAnimationDuration,
                        EaseOutExpo);
  background->setVisible(false);
  DestroyPanel();
}

Routine WebViewPanel::AnimateCloseWebView() {
  constexpr double overshoot = 200;
  background->setVisible(false);
  co_await Animate(closeAnimationDuration, EaseOutExpo, [this](double k) {
    // With a height of 1000, the second and fourth margins end at 1200 and -800.
    webView->SetMargins(
        {0, std::trunc(k * (height() + overshoot)), 0, std::trunc(k * (overshoot - height()))});
  });
  DestroyPanel();
}

Routine WebViewPanel::AnimatePanel(double startY, double endY, double duration, Easing easing) {
  return Animate(duration, easing, [=, this](double k) { background->setY(std::lerp(startY, endY, k)); });
}

Routine WebViewPanel::Animate(double duration, Easing easing, std::function<void(double)> apply) {
  for (double elapsed = 0; elapsed < duration; elapsed += Clock::FrameTime()) {
    apply(std::clamp(easing(elapsed / duration), 0.0, 1.0));
    co_await NextFrame();
  }
  // The loop stops short of the full duration, so the end position is applied here. A duration of
  // 0 goes straight to it.
  apply(1);
}
