#pragma once

#include "app/link/RequestHandler.h"
#include "platform/runtime/Component.h"
#include "platform/sfs/SmartFox.h"

// The one connection to the game server: it signs up or logs in, and routes every reply and push to its
// handler. It never reconnects: a broken link, or a start-up step that the server leaves unanswered, ends in
// a message that reloads the app.
class SmartFoxManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto TooManyAccountsWarningKey = "TooManyAccountsWarningAcknowledged";
  static constexpr auto tooManyAccounts = "too many accounts";
  // The push that brings the login payload.
  static constexpr auto loginPayload = "InitialData";

  // Before the login.
  static inline Event<> Connected;

  // For a push that has no handler of its own.
  static void AddRequestHandler(const QString& name, RequestHandler::Reader reader);
  // None without a root scene.
  static SmartFox* GetSmartFox();
  static void Disconnect();

  void Connect(const QString& host, int port);

 protected:
  void OnCreated() override;
  void OnFrame() override { smartFox.ProcessEvents(); }
  void OnDestroyed() override;

 private:
  using Params = SmartFox::EventParams;

  // What the start-up waits for from the server.
  enum class Step { None, Handshake, LoginReply, Signup, LogoutReply, LoginPayload };
  struct StepLimit {
    double seconds;
    QString what;
  };
  static const StepLimit& LimitOf(Step step);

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

  // Replaces the step awaited, and its deadline.
  void Await(Step step);
  // Whether that step was the one awaited; it is not any more.
  bool Reach(Step step);
  void StopAwaiting() { Await(Step::None); }
  void GiveUp();

  void LoginToSignupZone();
  void LoginToGameZone();
  void Login(const QString& zone, const QString& userName, const QString& password, const SFSObject& params);
  void SignupReceived(const SFSObject& push);
  // The player has read that the device holds many accounts.
  void ContinueAfterWarning(const SFSObject& push) { SaveUserDataAndLogout(push); }
  void SaveUserDataAndLogout(const SFSObject& push);

  SmartFox smartFox;
  // One sign-up to a connection, or a server that refuses everybody would keep the start going round.
  bool hasTriedSignup = false;
  Step awaited = Step::None;
  // The last message begun when the awaited step fell due: the step waits for that one, and no later one.
  std::optional<quint64> lastHope;
  // Of the login whose reply is awaited.
  QString loginZone;
  // Holds the deadline of the step awaited.
  Owner deadline;
};
