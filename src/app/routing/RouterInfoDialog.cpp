/*
 * Turns the route service's answer into either a panel that holds the player or a raised
 * ServerDataReady. An error code other than none ends in a panel at once. A good answer queues the
 * optional steps, an update offer and then an announcement, and ExecuteContinue takes them one at
 * a time until the queue is empty and Connect runs. The panels share one set of buttons and one
 * urlToOpen, so each calls ShowPanel, which hides the buttons, before it turns on its own.
 */
#include "app/routing/RouterInfoDialog.h"

#include "app/content/RemoteAssetData.h"
#include "app/localdata/LocalData.h"
#include "app/startup/GameManager.h"
#include "foundation/utility/Statics.h"
#include "platform/device/Device.h"
#include "platform/runtime/Log.h"

namespace {

// The id is part of the key, so an announcement with a new id is shown even if an older one was
// seen: id 7 is kept as "announcement_shown_7".
QString ShownKey(const AnnouncementData& announcement) {
  return QString("announcement_shown_%1").arg(announcement.id);
}

QString PlatformName() { return NameOf(BuildSetting::Instance().selectedPlatform); }

}  // namespace

void RouterInfoDialog::OnCreated() {
  // Reads urlToOpen at the press, not here, so both buttons open the address that the latest panel
  // has set.
  const auto openURL = [this] { Device::OpenUrl(urlToOpen); };
  retryBtn->Clicked.Subscribe(this, &RouterInfoDialog::Retry);
  quitBtn->Clicked.Subscribe(this, &GameManager::QuitApplication);
  downloadBtn->Clicked.Subscribe(this, openURL);
  urlBtn->Clicked.Subscribe(this, openURL);
  updateLogBtn->Clicked.Subscribe(this, &RouterInfoDialog::ShowUpdateLog);
  continueBtn->Clicked.Subscribe(this, &RouterInfoDialog::ExecuteContinue);
  moreInfoCloseBtn->Clicked.Subscribe(this, [this] { moreInfoDialogObj->setVisible(false); });
}

void RouterInfoDialog::RequestRoute(const QString& buildStore) {
  router.GetRouteData(PlatformName(), buildStore,
                      Bind([this](const RouteData& answer) { OnSuccess(answer); }),
                      Bind([this](const QString& error) { OnFailed(error); }));
}

void RouterInfoDialog::OnSuccess(const RouteData& answer) {
  // Stored before the switch, because the panels and the queued steps read routeData, some of them
  // only after a later press.
  routeData = answer;
  switch (answer.errorCode) {
    case RouteData::ErrorCodes::none:
      return ProcessFurther();
    case RouteData::ErrorCodes::client_out_of_date:
      return ShowForcedUpdate();
    case RouteData::ErrorCodes::under_maintenance:
      return ShowMaintenance();
    default:
      // A code not named above is treated like a lost connection, which leaves the player the
      // retry button.
      return ShowConnectionError();
  }
}

void RouterInfoDialog::OnFailed(const QString& error) {
  Log::Error("Router connect failed with error - " + error);
  ShowConnectionError();
}

// With a soft update and an unseen announcement the update panel shows now, the first press of
// continue brings the announcement and the second connects. With neither, Connect runs at once and
// no panel appears.
void RouterInfoDialog::ProcessFurther() {
  if (routeData.version.state == VersionData::States::soft_update)
    actionQueue.push_back(&RouterInfoDialog::ShowOptionalUpdate);
  if (routeData.announcement && !LocalData::Map().ContainsKey(ShownKey(*routeData.announcement)))
    actionQueue.push_back(&RouterInfoDialog::ShowAnnouncement);
  ExecuteContinue();
}

void RouterInfoDialog::ExecuteContinue() {
  if (actionQueue.empty()) return Connect();
  const Step step = actionQueue.front();
  actionQueue.pop_front();
  (this->*step)();
}

void RouterInfoDialog::Connect() {
  const ServerData& server = routeData.server;
  // Only the first port is used, so only that one is checked. The test for an empty list has to
  // stand before front(), which is undefined on an empty container.
  if (server.host.isEmpty() || server.ports.empty() || server.ports.front() <= 0)
    return ShowConnectionError();
  Hide();
  // Set before the event is raised, because the event reads the address back from RemoteAssetData.
  // An empty one leaves the address found there in force.
  if (const QString& url = routeData.localization.liveopsUrl; !url.isEmpty()) {
    Log::Info("Setting remote URL to: " + url);
    RemoteAssetData::SetRemoteUrl(url);
  }
  ServerDataReady.Raise({"Router_Server", server.host, server.ports.front(), RemoteAssetData::RemoteUrl()});
}

// Asks with the store from the build settings, whatever store the first RequestRoute was given.
void RouterInfoDialog::Retry() {
  const QString store = NameOf(BuildSetting::Instance().selectedStoreList);
  Log::Info("Retrying with platform: " + PlatformName() + ", store: " + store);
  Hide();
  RequestRoute(store);
}

void RouterInfoDialog::ShowConnectionError() {
  ShowPanel("icons/warning", "قطع ارتباط", "لطفا از اتصال دستگاه خود به اینترنت مطمئن شوید.");
  retryBtn->setVisible(true);
}

void RouterInfoDialog::ShowMaintenance() {
  const MaintenanceData& maintenance = routeData.maintenance;
  QString message = maintenance.message;
  if (message.isEmpty()) message = "سرور جهت عملیات بهبود و نگه داری به طور موقت در دسترس نیست.";
  // Work that runs late would read as "0 years".
  const Millis left = maintenance.until ? *maintenance.until - Clock::DeviceNow() : Millis(0);
  // A missing end time counts as 0 and a past one is negative, so both leave the message without a
  // duration; with 90 seconds left the extra line is added.
  if (left >= std::chrono::seconds(1))
    message += "\n مدت زمان تقریبی: " + Statics::GeneratePreciseTimeSpanString(left);
  ShowPanel("icons/clock", "خطای سرور", message);
  quitBtn->setVisible(true);
}

// There is no continue button here and nothing has been queued, so this panel offers no way to
// Connect.
void RouterInfoDialog::ShowForcedUpdate() {
  ShowPanel("brand/app_icon", "به روزرسانی",
            "نسخه جدید بازی در دسترس است.\n برای ادامه بازی باید نسخه جدید رو نصب کنی.");
  // Has to run before the quit button is set, since it fills the urlToOpen tested there.
  ShowUpdateButtons();
  // With nothing to download the player must still have a way out.
  quitBtn->setVisible(urlToOpen.isEmpty());
}

void RouterInfoDialog::ShowOptionalUpdate() {
  ShowPanel("brand/app_icon", "به روز رسانی",
            "نسخه جدید بازی در دسترس است.\n برای تجربه بهتر بازی، پیشنهاد میشه که نسخه جدید رو نصب کنی.");
  ShowUpdateButtons();
  continueBtn->setVisible(true);
}

// Runs only from the queue, where ProcessFurther puts it after checking that an announcement
// exists; that is why it can dereference without a test.
void RouterInfoDialog::ShowAnnouncement() {
  const AnnouncementData& announcement = *routeData.announcement;
  ShowPanel("icons/gift", announcement.title, announcement.message);
  urlToOpen = announcement.url;
  urlBtn->setVisible(!urlToOpen.isEmpty());
  continueBtn->setVisible(true);
  // Marked when the panel goes up, not when the player continues, so quitting from here also
  // counts as seen.
  LocalData::Map().PutBool(ShownKey(announcement), true);
}

void RouterInfoDialog::ShowUpdateButtons() {
  urlToOpen = routeData.version.newVersionUrl;
  downloadBtn->setVisible(!urlToOpen.isEmpty());
  updateLogBtn->setVisible(!routeData.version.updateLog.isEmpty());
}

// Callers turn on their buttons after this call; done earlier, HideButtons would switch them off
// again.
void RouterInfoDialog::ShowPanel(const QString& art, const QString& title, const QString& message) {
  HideButtons();
  icon = art;
  titleTxt = title;
  messageText = message;
  holderObj->setVisible(true);
  PanelShown.Raise();
}

void RouterInfoDialog::ShowMoreInfo(const QString& message, const QString& title) {
  moreInfoTitleTxt = title;
  moreInfoMessageTxt = message;
  moreInfoDialogObj->setVisible(true);
}

void RouterInfoDialog::HideButtons() {
  for (Button* button : {retryBtn, quitBtn, downloadBtn, urlBtn, updateLogBtn, continueBtn})
    button->setVisible(false);
}

// Drops the waiting steps along with the panel, so that steps queued for one answer cannot follow
// the next.
void RouterInfoDialog::Hide() {
  actionQueue.clear();
  holderObj->setVisible(false);
}
