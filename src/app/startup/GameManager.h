#pragma once

#include "app/link/SmartFoxManager.h"
#include "app/routing/RouterInfoDialog.h"
#include "app/startup/GameLoadingUI.h"
#include "platform/runtime/Application.h"

// Drives the start: the terms, then the route service or the fixed server, then the connection.
class GameManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // In the local data once the terms are accepted.
  static constexpr auto agreementKey = "agreement";

  static void SetEngineLogger(bool enabled);
  static void QuitApplication() { Application::Quit(); }

  REF(SmartFoxManager, smartFoxManager)
  REF(RouterInfoDialog, routerInfoDialog)
  REF(GameLoadingUI, loadingUI)

 protected:
  void OnStarted() override;

 private:
  void SubscribeEvents();
  void SubscribePurchaseEvents();
  void InitSuccess();
  void InitFailed(const QString& error);

  void ShowAgreement();
  void StartConnection();
  void ServerDataReady(const Server& server);
};
