/*
 * Drives the link from the handshake to the login payload, then carries requests and replies. With
 * a stored account the path is handshake, game-zone login, payload; without one it is handshake,
 * signup-zone login, sign-up push, logout, then the game-zone login. `awaited` holds the step
 * expected next: Await arms it with a deadline, Reach clears it and lets callers turn away unasked
 * replies, and GiveUp ends the start. Replies go through a shared map from name to reader, after
 * their transactions have reached the player.
 */
#include "app/link/SmartFoxManager.h"

#include "app/config/BuildSetting.h"
#include "app/link/FatalMessages.h"
#include "app/localdata/LocalData.h"
#include "app/localdata/TutorialSwitch.h"
#include "app/player/User.h"
#include "app/scenes/SceneLoader.h"
#include "app/startup/RequestHandlers.h"
#include "foundation/utility/ExtensionMethods.h"
#include "foundation/utility/Statics.h"
#include "platform/device/Device.h"
#include "platform/network/Deadlines.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Tweens.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr auto signupZone = "SignupZone";
constexpr auto gameZone = "GameZone";
constexpr auto limitExceed = "limit exceed";

// Shared rather than held by the manager, so a reader can be registered before the manager exists.
// The QPointer turns null by itself when the manager is deleted.
struct Link {
  QPointer<SmartFoxManager> manager;
  std::map<QString, RequestHandler::Reader> requestHandlerMap;
};

// Holdings of other users may be in the list and are passed over.
void ApplyTransactions(const SFSObject& response) {
  User& user = Shared<User>();
  for (const UserResource& holding : response.GetSFSArray("transactions").Map(&UserResource::New)) {
    if (holding.userId == user.id) user.ChangeResource(holding);
  }
}

}  // namespace

// One reader to a name: a second registration replaces the first.
void SmartFoxManager::AddRequestHandler(const QString& name, RequestHandler::Reader reader) {
  Shared<Link>().requestHandlerMap[name] = std::move(reader);
}

SmartFox* SmartFoxManager::GetSmartFox() {
  SmartFoxManager* manager = Shared<Link>().manager;
  return IsAlive(manager) ? &manager->smartFox : nullptr;
}

void SmartFoxManager::Disconnect() {
  if (SmartFox* client = GetSmartFox()) client->Disconnect();
}

void SmartFoxManager::OnCreated() {
  Shared<Link>().manager = this;
  Listen(smartFox.Connection, "Connection", &SmartFoxManager::OnConnection);
  Listen(smartFox.SocketError, "SocketError");
  Listen(smartFox.ConnectionLost, "ConnectionLost", &SmartFoxManager::OnConnectionLost);
  Listen(smartFox.LoggedIn, "Login", &SmartFoxManager::OnLogin);
  Listen(smartFox.LoggedOut, "Logout", &SmartFoxManager::OnLogout);
  Listen(smartFox.LoginError, "LoginError", &SmartFoxManager::OnLoginError);
  // Not subscribed through Listen, since OnExtensionResponse writes its own log lines.
  smartFox.ExtensionResponse.Subscribe(this, [this](const Params& params) {
    FatalMessages::RunOrReload([&] { OnExtensionResponse(params); });
  });
  Application::PauseChanged.Subscribe(this, &SmartFoxManager::OnPauseChanged);

  AddRequestHandler("Signup", Bind([this](const SFSObject& push) { SignupReceived(push); }));
  // The readers are in place before frames are requested, because OnFrame is what makes the client
  // process its events.
  for (RequestHandler* handler : RequestHandlers()) Serve(*handler);
  RequestFrames();
}

void SmartFoxManager::Connect(const QString& host, int port) {
  Await(Step::Handshake);
  smartFox.Connect(host, port);
}

void SmartFoxManager::OnDestroyed() {
  Log::Info("OnDestroy");
  if (smartFox.IsConnected()) smartFox.Disconnect();
}

void SmartFoxManager::Listen(SmartFox::ClientEvent& event, const QString& name,
                             void (SmartFoxManager::*step)(const Params&)) {
  event.Subscribe(this, [=, this](const Params& params) {
    Log::Info(name + '\n' + SmartFox::Describe(params, CredentialKeys()));
    // Without a step, as for SocketError, the event is only logged.
    if (step) FatalMessages::RunOrReload([&] { (this->*step)(params); });
  });
}

void SmartFoxManager::Serve(RequestHandler& handler) {
  // Initialize clears SendRequest, so it must run before the subscription below or it would wipe
  // it out.
  handler.Initialize();
  handler.SendRequest.Subscribe(this, [this, name = handler.Name()](const SFSObject& request) {
    smartFox.SendExtensionRequest(name, request);
  });
  AddRequestHandler(handler.Name(), [&handler](const SFSObject& response) { handler.GetRespond(response); });
}

void SmartFoxManager::OnConnection(const Params& params) {
  Reach(Step::Handshake);
  if (!ExtensionMethods::Get<bool>(params, "success")) {
    Log::Error("connection error!");
    return FatalMessages::ShowConnectionError();
  }
  // Raised before either login is sent, so listeners run while nobody is logged in yet.
  Connected.Raise();
  if (LocalData::LoadUser(Shared<User>())) {
    LoginToGameZone();
  } else {
    LoginToSignupZone();
  }
}

void SmartFoxManager::OnConnectionLost(const Params& params) {
  StopAwaiting();
  // A "manual" loss is one the client asked for, as in GiveUp, which shows its own message.
  if (ExtensionMethods::Get<QString>(params, "reason") != "manual") FatalMessages::ShowConnectionError();
}

void SmartFoxManager::OnLogin(const Params& params) {
  const QString zone = ExtensionMethods::Get<QString>(params, "zone");
  Log::Info("Joined " + zone);
  // Only the reply to the client's own login leads on: any other could have the device signed up anew.
  if (!Reach(Step::LoginReply)) return Log::Warning("An unasked login reply is ignored");
  // The zone recorded when the login was sent decides what comes next, not the one named in the
  // reply.
  Await(loginZone == signupZone ? Step::Signup : Step::LoginPayload);
}

void SmartFoxManager::OnLogout(const Params&) {
  // Any other would lead to a login that the server may refuse, and a refusal signs the device up anew.
  if (!Reach(Step::LogoutReply)) return Log::Warning("An unasked logout reply is ignored");
  // SaveUserDataAndLogout has just stored the new account; it is read into the shared user because
  // LoginToGameZone takes the name and password from there.
  LocalData::LoadUser(Shared<User>());
  LoginToGameZone();
}

void SmartFoxManager::OnLoginError(const Params&) {
  if (!Reach(Step::LoginReply)) return Log::Warning("An unasked login refusal is ignored");
  // A refused stored account leads to one sign-up attempt. If the signup zone refuses as well, the
  // flag is already set and the start ends in the message.
  if (hasTriedSignup) return FatalMessages::ShowConnectionError();
  LocalData::Clear();
  LoginToSignupZone();
}

void SmartFoxManager::OnExtensionResponse(const Params& params) {
  const QString name = ExtensionMethods::Get<QString>(params, "cmd");
  const auto response = ExtensionMethods::Get<SFSObject>(params, "params");
  // Whatever the start-up awaited, the payload ends it.
  if (name == loginPayload) StopAwaiting();
  // "limit exceed" is let through: its reply may still carry transactions, and the readers judge
  // it, as SignupReceived does.
  if (const auto error = response.FindUtfString("error"); error && *error != limitExceed) {
    Log::Error(name + " answered with the error: " + *error);
    StopAwaiting();  // the message ends the start-up too
    return FatalMessages::ShowUnexpectedError();
  }
  if (Log::IsEnabled())
    Log::Info("[↓RECEIVE] " + name + ": " + response.GetUtfString("Command") + MaskedDump(response));
  // Comes before the reader, so that the reader already sees the player's new resources.
  ApplyTransactions(response);

  const auto& readers = Shared<Link>().requestHandlerMap;
  if (const auto reader = readers.find(name); reader != readers.end()) {
    reader->second(response);
  } else {
    Log::Warning("request handler \"" + name + "\" not found!");
  }
}

void SmartFoxManager::OnPauseChanged(bool paused) {
  const bool inFeatureScene = Scenes::Active() != Scenes::Find(NameOf(SceneName::Awake));
  // Checked only on return to the app, and not in the Awake scene or while the tutorial is on.
  if (!paused && inFeatureScene && !TutorialSwitch::Enabled() && !smartFox.IsConnected())
    FatalMessages::ShowConnectionError();
}

// Step::None has no entry and `at` would throw for it, so Await tests for None before asking.
const SmartFoxManager::StepLimit& SmartFoxManager::LimitOf(Step step) {
  static const std::map<Step, StepLimit> limits{
      {Step::Handshake, {Deadlines::handshake, "the handshake"}},
      {Step::LoginReply, {Deadlines::loginReply, "the login's reply"}},
      {Step::Signup, {Deadlines::signup, "the sign-up"}},
      {Step::LogoutReply, {Deadlines::logoutReply, "the logout's reply"}},
      {Step::LoginPayload, {Deadlines::loginPayload, "the login payload"}},
  };
  return limits.at(step);
}

void SmartFoxManager::Await(Step step) {
  // The old deadline goes first, or it would fire during the new step and give up on that one too
  // early.
  deadline.CancelPending();
  awaited = step;
  lastHope.reset();
  // On game time, which stands still while the app is paused.
  if (step != Step::None) Tweens::DelayedCall(&deadline, LimitOf(step).seconds, [this] { GiveUp(); });
}

bool SmartFoxManager::Reach(Step step) {
  // A mismatch changes nothing: an unasked reply leaves the awaited step and its deadline running.
  if (awaited != step) return false;
  Await(Step::None);
  return true;
}

void SmartFoxManager::GiveUp() {
  // A message on its way may be the one awaited, however large: its own pace bounds it, and the step is
  // judged again once it has been read. Only that one, or a stream of small messages would hold it for ever.
  if (!lastHope) lastHope = smartFox.LastMessage();
  if (smartFox.IsReceiving(*lastHope)) return void(Tweens::DelayedCall(&deadline, 0, [this] { GiveUp(); }));
  // Logged before StopAwaiting, which sets `awaited` to None and so loses the step's name.
  Log::Warning("The server never sent " + LimitOf(awaited).what);
  StopAwaiting();
  // Whatever came late would start the game under the message.
  smartFox.Disconnect();
  FatalMessages::ShowConnectionError();
}

void SmartFoxManager::LoginToSignupZone() {
  // Set when the attempt is sent, not when it succeeds, so that a refusal finds it set.
  hasTriedSignup = true;
  Login(signupZone, Device::UniqueId(), {}, {});
}

void SmartFoxManager::LoginToGameZone() {
  SFSObject params;
  params.PutUtfString("client_version", Device::Version());
  params.PutUtfString("client_store", NameOf(BuildSetting::Instance().selectedStoreList));
  Login(gameZone, Shared<User>().username, Shared<User>().password, params);
}

void SmartFoxManager::Login(const QString& zone, const QString& userName, const QString& password,
                            const SFSObject& params) {
  loginZone = zone;
  // Armed before the request goes out, so the reply cannot arrive while no step is awaited.
  Await(Step::LoginReply);
  smartFox.Login(userName, password, zone, params);
}

void SmartFoxManager::SignupReceived(const SFSObject& push) {
  // Anywhere else it would replace the player's account with one nobody asked for.
  if (!Reach(Step::Signup)) return Log::Warning("An unasked sign-up is ignored");
  // Three outcomes: the limit ends the start with an offer of support, the warning goes on once
  // acknowledged, and anything else goes on at once.
  if (push.GetUtfString("error") == limitExceed) {
    FatalMessages::ShowRestrictedAccount(
        [token = push.GetUtfString("access_token")] { Statics::OpenSupportPage(token); });
  } else if (push.GetUtfString("warning") == tooManyAccounts) {
    Log::Info("too many accounts HandleWarnings");
    // Reach has cleared the step, so no deadline runs while the player reads.
    FatalMessages::ShowTooManyAccounts(Bind([this, push] { ContinueAfterWarning(push); }));
  } else {
    Log::Info("HandleWarnings");
    SaveUserDataAndLogout(push);
  }
}

void SmartFoxManager::SaveUserDataAndLogout(const SFSObject& push) {
  // Marks the warning as read, so InitialDataHandler does not repeat it after the game-zone login.
  Preferences::SetInt(TooManyAccountsWarningKey, 1);
  // The account must be stored before the logout, because OnLogout loads it back to log in.
  LocalData::SaveUser(Require(push.FindSFSObject("user"), "the new account"));
  Await(Step::LogoutReply);
  smartFox.Logout();
}
