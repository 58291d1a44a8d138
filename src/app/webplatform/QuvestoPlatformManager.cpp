/*
 * Keeps the platform's token, link flags and open page in one shared state, and builds page
 * addresses and the balance request from it. Initialize fills the state and may do so again with a
 * newer token. Calls that need the token go through InitializedState, which throws until then,
 * while the plain queries can be made at any time.
 */
#include "app/webplatform/QuvestoPlatformManager.h"

#include "app/pelnix/Json.h"
#include "app/webplatform/pages/WebViewPanel.h"
#include "platform/http/Http.h"
#include "platform/runtime/PlayerState.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Templates.h"

namespace QuvestoPlatformManager {
namespace {

// The token and the link are the player's.
struct State : PlayerState {
  // Also clears isInitialized, so after a change of player no page opens until a new token has
  // arrived.
  void ForgetPlayer() override { *this = State(); }

  bool isInitialized = false;
  bool isDevelopmentMode = false;
  bool isLinkedToAccount = false;
  // Kept apart from the confirmed flag, so that a refusal can undo the guess without losing what
  // was known before.
  bool isLinkAssumed = false;
  QString accessToken;
  Ref<QQmlComponent> webViewPanelTemplate;
  Ref<WebViewPanel> instantiatedWebViewPanel;
};

State& InitializedState() {
  if (!IsInitialized())
    throw Failure("QuvestoPlatformManager is not initialized. Please call Initialize method first.");
  return Shared<State>();
}

}  // namespace

void Initialize(const QString& accessToken, QQmlComponent* panelTemplate, bool isLinkedToAccount,
                bool developmentMode) {
  State& state = Shared<State>();
  state.accessToken = accessToken;
  state.webViewPanelTemplate = panelTemplate;
  state.isInitialized = true;
  state.isLinkedToAccount = isLinkedToAccount;
  state.isLinkAssumed = false;
  state.isDevelopmentMode = developmentMode;
  OnInitialized.Raise();
}

bool IsInitialized() { return Shared<State>().isInitialized; }
bool IsDevelopmentMode() { return Shared<State>().isDevelopmentMode; }
// Either flag is enough. An assumed link on an unconfirmed account gives true, and false again
// once withdrawn; a confirmed account stays true throughout.
bool IsLinkedToAccount() { return Shared<State>().isLinkedToAccount || Shared<State>().isLinkAssumed; }

void SetIsLinkedToAccount(bool isLinked) {
  Shared<State>().isLinkedToAccount = isLinked;
  // A definite answer ends the assumption. Otherwise setting false could still read as linked.
  WithdrawAssumedLink();
}

void AssumeLinked() { Shared<State>().isLinkAssumed = true; }
void WithdrawAssumedLink() { Shared<State>().isLinkAssumed = false; }

QString APIUrl() { return Urls::GetApiUrl(IsDevelopmentMode()); }
QString WebUrl() { return Urls::GetWebUrl(IsDevelopmentMode()); }

QString CreateWebUrl(const QString& path) {
  const Notch notch = Notch::OfScreen();
  // Encoded because a plus, ampersand or equals sign in the token would change the query's
  // meaning.
  const QString token = QUrl::toPercentEncoding(Shared<State>().accessToken);
  // One call with all five values matters here: the encoded token may hold text such as %2B, which
  // a chain of single arg calls could take for a place marker.
  return QString("%1/%2?token=%3&top=%4&bottom=%5")
      .arg(WebUrl(), path, token, QString::number(notch.TopNotch()), QString::number(notch.BottomNotch()));
}

// Without a link the path is empty, and the platform's root page opens instead of the profile.
void OpenProfilePage() { ShowWebView(CreateWebUrl(IsLinkedToAccount() ? "profile" : "")); }
void OpenShopPage() { ShowWebView(CreateWebUrl("shop")); }

void ShowWebView(const QString& url) {
  State& state = InitializedState();
  // A second call does not steer the open page to the new address; the address is dropped.
  if (state.instantiatedWebViewPanel) return;
  state.instantiatedWebViewPanel = Instantiate<WebViewPanel>(&*state.webViewPanelTemplate, Scenes::Active());
  state.instantiatedWebViewPanel->ShowWebView(url);
}

void HideWebView() {
  if (const auto& panel = InitializedState().instantiatedWebViewPanel) panel->HideWebView();
}

Async<Response<int>> GetCoinBalance(const Owner& owner) {
  Http::Request request{.url = QUrl(APIUrl() + "/api/user/get-coin")};
  request.headers["Authorization"] = "Bearer " + InitializedState().accessToken.toUtf8();
  const Http::Response reply = co_await Http::Get(&owner, request);
  // The -1 cannot be mistaken for an empty balance, but callers should still ask HasError first.
  if (!reply.Succeeded()) co_return {-1, PlatformErrorType::GetCoinError};
  co_return {Json::Read<GetCoinResponse>(Json::Parse(QString::fromUtf8(reply.body))).amount, std::nullopt};
}

}  // namespace QuvestoPlatformManager
