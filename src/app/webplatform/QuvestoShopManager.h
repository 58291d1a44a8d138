#pragma once

#include "platform/runtime/Component.h"

// Lives in the root scene and starts the web platform with a fresh token after every login.
class QuvestoShopManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // By name, because the platform keeps it longer than a root scene lives.
  VALUE(QString, webViewPanelTemplate, "WebViewPanel")
  VALUE(bool, isDevelopmentMode, false)

  void OnInitialDataReceived();

 private:
  void OnGetAccessTokenReceived(const QString& accessToken, int quvestoId, bool isLinkedToAccount);
};
