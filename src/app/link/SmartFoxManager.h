#pragma once

#include "app/link/RequestHandler.h"
#include "platform/runtime/Component.h"
#include "platform/sfs/SmartFox.h"

// The one connection to the game server: it signs up or logs in, and routes every reply and push to its
// handler. It never reconnects: a broken link ends in a message that reloads the app.
class SmartFoxManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto TooManyAccountsWarningKey = "TooManyAccountsWarningAcknowledged";
  static constexpr auto tooManyAccounts = "too many accounts";

  // Before the login.
  static inline Event<> Connected;

  // For a push that has no handler of its own.
  static void AddRequestHandler(const QString& name, RequestHandler::Reader reader);
  // None without a root scene.
  static SmartFox* GetSmartFox();
  static void Disconnect();

  void Connect(const QString& host, int port) { smartFox.Connect(host, port); }

 protected:
  void OnCreated() override;
  void OnFrame() override { smartFox.ProcessEvents(); }
  void OnDestroyed() override;

 private:
  using Params = SmartFox::EventParams;

  void Listen(SmartFox::ClientEvent& event, const QString& name,
              void (SmartFoxManager::*step)(const Params&) = {});
  void Serve(RequestHandler& handler);

  void OnConnection(const Params& params);
  void OnConnectionLost(const Params& params);
  void OnLogin(const Params& params);
  void OnLogout(const Params& params);
  void OnLoginError(const Params& params);
  void OnExtensionResponse(const Params& params);
  void OnPauseChanged(bool paused);

  void LoginToSignupZone();
  void LoginToGameZone();
  void SignupReceived(const SFSObject& push);
  // The player has read that the device holds many accounts.
  void ContinueAfterWarning(const SFSObject& push) { SaveUserDataAndLogout(push); }
  void SaveUserDataAndLogout(const SFSObject& push);

  SmartFox smartFox;
  // One sign-up to a connection, or a server that refuses everybody would keep the start going round.
  bool hasTriedSignup = false;
  // Logged into the sign-up zone, and its one answer not yet taken.
  bool awaitingSignup = false;
};
