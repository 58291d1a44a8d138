/*
 * Checks the web pages that PlatformWrapper opens: the address they load, the messages they obey
 * and from whom, and when they close or offer a close button. The fixture appends closing, closed,
 * login and browser events to one list. OpenPage initialises the wrapper and opens the profile
 * page, the test sends messages, keys or load results, and Outcome returns the list as one line
 * and tidies up for the next page.
 */
#include "StageFixture.h"
#include "app/config/BuildSetting.h"
#include "app/webplatform/PlatformWrapper.h"
#include "app/webplatform/QuvestoPlatformHandler.h"
#include "app/webplatform/QuvestoPlatformManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Shared.h"
#include "platform/webview/WebView.h"

namespace {

using testing::ElementsAre;

const QUrl platform("https://platform.example");

class PlatformPages : public StageFixture {
 protected:
  PlatformPages() {
    BuildSetting::Instance().platformPageUrl = platform.toString();
    Scenes::LoadSingle("PageHost");
    Step();
    // The wrapper passes on the manager's events only for registered owners, so the subscriptions
    // below depend on this call.
    PlatformWrapper::RegisterEventHandlers(this);
    PlatformWrapper::OnWebViewStartedClosing.Subscribe(this, [this] { heard.append("closing"); });
    PlatformWrapper::OnWebViewClosed.Subscribe(this, [this] { heard.append("closed"); });
    PlatformWrapper::OnNewLoginReceived.Subscribe(
        this, [this](const QString& token) { heard.append("login " + token); });
    Device::UrlOpened.Subscribe(this, [this](const QString& url) { heard.append("browser " + url); });
  }

  // The token contains characters with a meaning of their own in a query, so it arrives whole only
  // if it is escaped. The linked flag is reset with each page.
  WebView* OpenPage(bool linked = false) {
    PlatformWrapper::Initialize("a&b#c+%3", Templates::Get("BlankPagePanel"), linked, false);
    PlatformWrapper::OpenProfilePage();
    return FindComponent<WebView>(Scenes::Active());
  }

  // What has happened since the last call; closes the page if it is still open.
  QString Outcome() {
    Run(1);
    if (PlatformWrapper::IsLinkedToAccount()) heard.append("linked");
    const QString outcome = heard.join(", ");
    // The outcome is already taken here, and the list is cleared once the panel is gone, so
    // closing a page that was left open does not count for the next row.
    QuvestoPlatformManager::HideWebView();
    Gone("webViewPanel");
    heard.clear();
    return outcome;
  }

  QStringList heard;
};

TEST_F(PlatformPages, NothingWorksBeforeInitialisation) {
  EXPECT_THROW(PlatformWrapper::OpenShopPage(), Failure);
  EXPECT_FALSE(Shows("webViewPanel"));
  // Opening a page throws, but asking for the balance reports an error instead, so the expectation
  // must stand before the call.
  const ExpectedError refusal("PlatformWrapper is not initialized");
  PlatformWrapper::GetCoinBalance(*this);
}

TEST_F(PlatformPages, OnePageOpensAtATimeWithTheTokenEscaped) {
  // The percent sign itself becomes %25, which turns the final %3 into %253.
  const QString query = "?token=a%26b%23c%2B%253&top=0&bottom=100";
  const WebView* page = OpenPage(true);
  EXPECT_EQ(page->request->toEncoded(), "https://platform.example/profile" + query);
  qWarning() << *page->request;  // as the engine might
  // Writing the request to the log must leave the token out.
  EXPECT_FALSE(WasLogged("a%26b"));
  PlatformWrapper::OpenShopPage();
  EXPECT_EQ(Screen::Active("webViewPanel").size(), 1);
  Outcome();
  // An account that is not linked gets the root page in place of /profile.
  EXPECT_EQ(OpenPage(false)->request->toEncoded(), "https://platform.example/" + query);
}

TEST_F(PlatformPages, TheBackKeyClosesThePageAloneAndThenReachesWhatIsBeneath) {
  int beneath = 0;
  Input::BackReleased.Subscribe(this, [&] { ++beneath; });
  OpenPage();
  Back();
  EXPECT_EQ(Outcome(), "closing, closed");
  // The open page uses up the first key press; the second finds no page and goes through.
  EXPECT_EQ(beneath, 0);
  Back();
  EXPECT_EQ(beneath, 1);
}

TEST(Notch, BothInsetsAreMeasuredFromTheTop) {
  // The results are whole percentages of the first number. 2400 - 0 - 2320 leaves 80 at the top,
  // 3.3 percent, cut to 3. With 48 at the bottom the lower edge lies at 2352 of 2400, which is 98.
  EXPECT_EQ((Notch{2400, 0, 2320}.TopNotch()), 3);
  EXPECT_EQ((Notch{2400, 0, 2320}.BottomNotch()), 100);
  EXPECT_EQ((Notch{2400, 48, 2272}.BottomNotch()), 98);
}

TEST_F(PlatformPages, ObeysThePlatformsMessages) {
  // Repeated messages act once, and a login is announced only after the page has closed. Names are
  // matched with their case, so Close does nothing, and openUrl takes only a well-formed web
  // address with a host. Outcome adds linked last, whenever the flag is set.
  const std::pair<QStringList, const char*> cases[] = {
      {{"close", "close"}, "closing, closed"},
      {{"finishedRegistering"}, "closing, closed, linked"},
      {{"registerWithoutClosing"}, "linked"},
      {{"token:secret", "token:secret", "close"}, "closing, closed, login secret, linked"},
      {{"openUrl:https://a.example/?token=secret"}, "browser https://a.example/?token=secret"},
      {{"openUrl:file:///etc/passwd", "openUrl:intent://x", "openUrl:http:", "openUrl:http://a b"}, ""},
      {{"ua=browser", "Close", ""}, ""},
  };
  for (const auto& [messages, outcome] : cases) {
    WebView* page = OpenPage();
    for (const QString& message : messages) page->receive(message, platform);
    EXPECT_EQ(Outcome(), outcome) << messages.first().toStdString();
  }
  EXPECT_FALSE(WasLogged("secret"));
}

TEST_F(PlatformPages, AStrangerCanOnlyClose) {
  // The page on view and the sender must both match the platform in scheme, host and port, and an
  // empty sender fails too. In the last row the sender is right but the view has moved elsewhere.
  const std::pair<QUrl, QUrl> viewsAndSenders[] = {
      {platform, QUrl("https://platform.example.evil.example")},
      {platform, QUrl("http://platform.example")},
      {platform, QUrl("https://platform.example:8443")},
      {platform, QUrl()},
      {QUrl("https://evil.example"), platform},
  };
  for (const auto& [view, sender] : viewsAndSenders) {
    WebView* page = OpenPage();
    page->LoadUrl(view.toString());
    // The close message comes last, so the page is still open for the messages that must be
    // ignored.
    for (const char* message :
         {"token:x", "registerWithoutClosing", "finishedRegistering", "openUrl:https://a.example", "close"})
      page->receive(message, sender);
    EXPECT_EQ(Outcome(), "closing, closed") << sender.toString().toStdString();
  }
}

TEST_F(PlatformPages, ARefusedLoginRestoresTheLinkedFlag) {
  QuvestoPlatformHandler handler;
  handler.Initialize();
  for (const bool wasLinked : {false, true}) {
    for (const bool successWithoutUser : {false, true}) {
      // The token message sets the linked flag before the server has answered, so a refusal has to
      // put back the earlier value. Success without a user counts as a refusal.
      OpenPage(wasLinked)->receive("token:x", platform);
      Outcome();
      handler.GetRespond(
          SFSObject().PutUtfString("Command", "LoginWithQuvestoID").PutBool("success", successWithoutUser));
      EXPECT_EQ(PlatformWrapper::IsLinkedToAccount(), wasLinked);
    }
  }
}

TEST_F(PlatformPages, TheCloseButtonShowsOnlyForASlowOrFailedPage) {
  WebView* page = OpenPage();
  // The button appears between 3.3 and 3.6 seconds of loading, goes away once the page is loaded,
  // and returns when the page fails.
  Run(3.3);
  EXPECT_FALSE(Shows("webViewClose"));
  Run(0.3);
  EXPECT_TRUE(Shows("webViewClose"));
  EXPECT_FALSE(Shows("webView"));
  Shot("web-page-loading");

  page->progress = 100;
  Wait("webView");
  EXPECT_FALSE(Shows("webViewClose"));
  page->fail("no network", 0);
  Tap("webViewClose");
  EXPECT_EQ(Outcome(), "closing, closed");

  page = OpenPage();
  page->progress = 100;
  // An HTTP error with an empty message must still bring the button back, even after the page was
  // fully loaded.
  page->fail("", 500);
  Run(1);
  Tap("webViewClose");
  EXPECT_EQ(Outcome(), "closing, closed");
  EXPECT_TRUE(WasLogged("HttpError from WebView: 500"));
  EXPECT_FALSE(WasLogged("token="));
}

TEST_F(PlatformPages, EachRegistrationRelaysOnce) {
  const Owner settingsDialog;
  PlatformWrapper::RegisterEventHandlers(&settingsDialog);
  // Two owners are registered here, so one event is heard twice; after one leaves, the login is
  // heard once.
  QuvestoPlatformManager::RaiseOnWebViewClosed();
  PlatformWrapper::UnregisterEventHandlers(&settingsDialog);
  QuvestoPlatformManager::RaiseOnNewLoginReceived("x");
  EXPECT_THAT(heard, ElementsAre("closed", "closed", "login x"));
}

}  // namespace
