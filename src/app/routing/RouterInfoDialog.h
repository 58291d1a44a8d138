#pragma once

#include <deque>

#include "app/config/BuildSetting.h"
#include "app/routing/Router.h"
#include "platform/ui/Button.h"

// The gate between the route service's answer and the connection. It is a panel of the loading screen,
// not a dialog of the dialog service.
class RouterInfoDialog : public Component {
  Q_OBJECT
  TEMPLATED(RouterInfoDialog)

 public:
  REF(QQuickItem, holderObj)
  STATE(QString, titleTxt, {})
  STATE(QString, messageText, {})
  STATE(QString, icon, {})
  REF(Button, retryBtn)
  REF(Button, quitBtn)
  REF(Button, downloadBtn)
  REF(Button, urlBtn)
  REF(Button, updateLogBtn)
  REF(Button, continueBtn)

  REF(QQuickItem, moreInfoDialogObj)
  STATE(QString, moreInfoTitleTxt, {})
  STATE(QString, moreInfoMessageTxt, {})
  REF(Button, moreInfoCloseBtn)

  void RequestRoute(const QString& buildStore);

  // Nothing stops the start any more.
  Event<Server> ServerDataReady;
  Event<> PanelShown;

 protected:
  void OnCreated() override;

 private:
  using Step = void (RouterInfoDialog::*)();

  void OnSuccess(const RouteData& answer);
  void OnFailed(const QString& error);
  void ProcessFurther();
  void ExecuteContinue();
  void Connect();
  void Retry();

  void ShowConnectionError();
  void ShowMaintenance();
  void ShowForcedUpdate();
  void ShowOptionalUpdate();
  void ShowAnnouncement();
  void ShowUpdateButtons();
  void ShowPanel(const QString& art, const QString& title, const QString& message);
  void ShowMoreInfo(const QString& message, const QString& title);
  void ShowUpdateLog() { ShowMoreInfo(routeData.version.updateLog, "تغییرات"); }
  void HideButtons();
  void Hide();

  Router router;
  RouteData routeData;
  QString urlToOpen;
  std::deque<Step> actionQueue;
};
