/*
 * Runs the game link: it accepts clients, reads their messages, logs players in, passes commands
 * to the extensions and writes the replies. Data flows from Serve through Receive to Login or
 * Dispatch, and back through Deliver or Answer to Write, where the outcome of the intercept rules
 * takes effect. A session's zone and player are its login state, and Leave clears both. The
 * serving flag and the afterReply queue decide when Send may write and who saves the store.
 */
#include "standin/core/GameServer.h"

#include <QScopedValueRollback>
#include <QTcpSocket>
#include <algorithm>
#include <utility>

#include "standin/StandIn.h"

namespace standin {

using Action = SFSMessage::Action;

GameServer::GameServer(StandIn& standIn, int port) : standIn(standIn) {
  if (!listener.listen(QHostAddress::LocalHost, static_cast<quint16>(port)))
    throw std::runtime_error(
        QString("cannot listen on port %1: %2").arg(port).arg(listener.errorString()).toStdString());
  QObject::connect(&listener, &QTcpServer::newConnection, [this] { Accept(); });
}

void GameServer::Accept() {
  while (QTcpSocket* socket = listener.nextPendingConnection()) {
    const auto session = sessions.emplace(sessions.end(), socket, standIn.web.link);
    QObject::connect(socket, &QTcpSocket::readyRead, [this, session] { Serve(*session); });
    // Queued, because a socket can close in the middle of its own request.
    QObject::connect(
        socket, &QTcpSocket::disconnected, &listener,
        [this, session] {
          // Leave tells the extensions nothing if the player has left already, so a link closed by
          // CutLink is not reported twice.
          Leave(*session);
          sessions.erase(session);
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  }
}

// The store is written once for all the messages that one read brings: a client may send a thousand at once,
// and a write for each kept the stand-in from every other client for seconds.
void GameServer::Serve(Session& session) {
  std::optional<QString> fault;
  {
    // Tells Send that the save below will cover its changes; the flag is restored on an exception
    // too.
    const QScopedValueRollback busy(serving, true);
    try {
      while (const auto message = session.Read()) Receive(session, *message);
    } catch (const std::exception& error) {
      fault = error.what();
    }
  }
  try {
    standIn.store.Save();  // also what came before a message that failed
  } catch (const std::exception& error) {
    if (!fault) fault = error.what();
  }
  if (fault) {
    // Errors from outside a handler end up here, such as a command before login; Dispatch answers
    // a handler's own errors and keeps the link.
    standIn.Complain("link closed: " + *fault);
    session.Close();
  }
}

void GameServer::Receive(Session& session, const SFSMessage& message) {
  switch (message.action) {
    case Action::Handshake:
      return Answer(session, session.AnswerHandshake());
    case Action::Login:
      return Login(session, message.params);
    case Action::Logout:
      // Built before Leave, which clears the zone.
      Answer(session, {Action::Logout, SFSObject().PutUtfString("zn", session.zone)});
      return Leave(session);
    case Action::Extension:
      return Dispatch(session, message.params.GetUtfString("c"), message.params.GetSFSObject("p"));
    case Action::ManualDisconnection:
    case Action::Disconnected:
      Leave(session);
      return session.Close();
  }
}

void GameServer::Login(Session& session, const SFSObject& params) {
  const QString zone = params.GetUtfString("zn");
  const QString userName = params.GetUtfString("un");
  // Noted before any check, so refused attempts are listed too and count towards the id in Admit:
  // after one refusal the next admitted login gets 2.
  logins.push_back({zone, userName, params.GetSFSObject("p")});
  // Throws and so closes the link, whereas the refusals below answer with a code and leave it open
  // for another try.
  RefuseUnless(session.zone.isEmpty(), "a login without a logout");

  const auto refuse = [&](SFSMessage::LoginError error) {
    Answer(session,
           {Action::Login,
            SFSObject().PutShort("ec", static_cast<qint16>(error)).PutUtfStringArray("ep", {userName})});
  };
  if (zone != signupZone && zone != gameZone) return refuse(SFSMessage::LoginError::NoSuchZone);
  if (admission.refusedZones.contains(zone)) return refuse(SFSMessage::LoginError::UnknownUser);
  if (zone == signupZone) {
    Admit(session, zone, userName);
    return SignUp(session, userName);
  }

  Player* player =
      standIn.store.FindPlayer([&](const Player& candidate) { return candidate.username == userName; });
  if (!player) return refuse(SFSMessage::LoginError::UnknownUser);
  if (!session.Proves(params.GetUtfString("pw"), player->password))
    return refuse(SFSMessage::LoginError::WrongPassword);
  Admit(session, zone, userName);
  EnterGame(session, *player);
}

void GameServer::Admit(Session& session, const QString& zone, const QString& userName) {
  session.zone = zone;
  Answer(session, {Action::Login, SFSObject()
                                      .PutUtfString("zn", zone)
                                      .PutUtfString("un", userName)
                                      .PutInt("id", static_cast<int>(logins.size()))
                                      .PutShort("pi", 0)
                                      .PutShort("rs", 0)
                                      .PutSFSArray("rl", {})});
}

// The session has a zone but gets no player here, so commands are refused until a login to the
// game zone.
void GameServer::SignUp(Session& session, const QString& deviceId) {
  SFSObject push;
  if (admission.restricted) {
    push.PutUtfString("error", "limit exceed");
    push.PutUtfString("access_token", standIn.store.SecretFor("access token of " + deviceId));
    return Deliver(session, "Signup", push);
  }
  // LocalPlayer may have made a player with no device id yet. The first sign-up adopts it, so what
  // was set up on it beforehand is what the client gets; otherwise a new player is made.
  const bool prepared = localPlayer && localPlayer->deviceId.isEmpty();
  if (!prepared) localPlayer = &standIn.store.CreatePlayer(deviceId);
  localPlayer->deviceId = deviceId;
  if (!admission.signupWarning.isEmpty()) push.PutUtfString("warning", admission.signupWarning);
  push.PutSFSObject("user",
                    localPlayer->AccountRecord().PutSFSObject("profile", localPlayer->ProfileRecord()));
  Deliver(session, "Signup", push);
}

void GameServer::EnterGame(Session& session, Player& player) {
  for (Session& other : sessions) {
    if (other.player != &player) continue;
    // One link per player: the old one is left first, so the extensions hear of the departure
    // before they fill the new payload.
    Leave(other);
    other.Write({Action::Disconnected,
                 SFSObject().PutByte("dr", static_cast<qint8>(SFSMessage::DisconnectReason::Kick))});
    other.Close();
  }
  const SFSObject payload =
      admission.banned ? SFSObject().PutUtfString("failed", "banned") : InitialData(player);
  player.TakeTransactions();  // the payload has every balance
  session.player = localPlayer = &player;
  Deliver(session, "InitialData", payload);
}

void GameServer::HandOver(Player& player, Player& other) {
  for (Session& session : sessions) {
    if (session.player != &player) continue;
    // The link stays logged in to its zone; only the account changes.
    const QString zone = session.zone;
    Leave(session);
    session.zone = zone;
    EnterGame(session, other);
  }
  standIn.store.Save();
}

SFSObject GameServer::InitialData(Player& player) {
  // Copies, so what the extensions add for this player stays out of the catalogue and of other
  // logins.
  SFSObject commonData = standIn.catalogue.commonData;
  SFSObject userData = standIn.catalogue.userData;
  for (const auto& extension : standIn.Extensions()) extension->FillInitialData(player, commonData, userData);
  SFSObject payload;
  if (!admission.loginWarning.isEmpty()) payload.PutUtfString("warning", admission.loginWarning);
  return payload.PutLong("clock", Now())
      .PutUtfString("server_version", "stand-in")
      .PutSFSObject("common_data", commonData)
      .PutSFSObject("user_data", userData)
      .PutSFSObject("user", player.LoginRecord());
}

void GameServer::Leave(Session& session) {
  session.zone.clear();
  // The player is taken off the session first, so a second call stops at the next line and pushes
  // made by PlayerLeft no longer go to this link.
  Player* player = std::exchange(session.player, nullptr);
  if (!player) return;
  try {
    for (const auto& extension : standIn.Extensions()) extension->PlayerLeft(*player);
  } catch (const std::exception& error) {
    standIn.Complain(QString("when a player left: ") + error.what());
  }
}

void GameServer::Dispatch(Session& session, const QString& extension, const SFSObject& params) {
  RefuseUnless(session.player, extension + " was asked outside the game zone");
  Request request{*session.player, params.GetUtfString("Command"), params};
  requests.push_back({request.player.id, extension, request.command, params});

  // From here Send queues its pushes, which keeps them behind the reply.
  afterReply.emplace();
  try {
    standIn.Get(extension).Handle(request);
  } catch (const std::exception& error) {
    standIn.Complain(QString("%1.%2: %3").arg(extension, request.command, error.what()));
    // Replaces whatever the handler had put into the reply, and answers even if it wanted none.
    request.reply = SFSObject().PutUtfString("error", error.what());
    request.wantsReply = true;
  }
  // The queue must be gone before the pushes run, or Send would only queue them again.
  const auto pushes = *std::exchange(afterReply, std::nullopt);
  if (request.wantsReply)
    Deliver(session, extension, SFSObject().PutUtfString("Command", request.command).PutAll(request.reply));
  for (const auto& push : pushes) push();
}

void GameServer::Send(Player& player, const QString& extension, const SFSObject& params) {
  // The name and the parameters are copied, but the player is held by reference and must outlive
  // the request.
  if (afterReply) return afterReply->push_back([=, this, &player] { Send(player, extension, params); });
  for (Session& session : sessions)
    if (session.player == &player) Deliver(session, extension, params);
  if (!serving) standIn.store.Save();  // a push may come from a timer, with no read to save after
}

void GameServer::Deliver(Session& session, const QString& extension, SFSObject params) {
  // An error reply leaves the changes with the player, and they go out with the next message that
  // is no error.
  if (session.player && !params.ContainsKey("error")) {
    if (const SFSArray changes = session.player->TakeTransactions(); changes.Size() > 0)
      params.PutSFSArray("transactions", changes);
  }
  Delivery delivery{params};
  // Read before the rules run, so a rule that edits the command does not change which rules match.
  // An empty rule command matches all commands of the extension.
  const QString command = params.GetUtfString("Command");
  for (const InterceptRule& rule : std::vector(intercepts))  // a rule may add or clear rules
    if (rule.extension == extension && (rule.command.isEmpty() || rule.command == command))
      rule.change(delivery);
  delivery.params = SFSObject().PutUtfString("c", extension).PutSFSObject("p", delivery.params);
  Write(session, Action::Extension, delivery);
}

void GameServer::Answer(Session& session, const SFSMessage& message) {
  Delivery delivery{message.params};
  for (const auto& [action, change] : std::vector(answerIntercepts))
    if (action == message.action) change(delivery);
  Write(session, message.action, delivery);
}

void GameServer::Write(Session& session, Action action, const Delivery& delivery) {
  if (delivery.dropped) return;
  const SFSMessage message{action, delivery.params};
  // The first matching mode wins: with 100 bytes per second and a delay of 2 seconds set, the
  // message drips and the delay is ignored.
  if (delivery.stalls)
    session.Stall(message);
  else if (delivery.repeats)
    session.Repeat(message, delivery.bytesPerSecond);
  else if (delivery.bytesPerSecond > 0)
    session.Drip(message, delivery.bytesPerSecond);
  else if (delivery.delaySeconds > 0)
    session.WriteLater(message, delivery.delaySeconds);
  else
    session.Write(message);
}

// Sends a raw message at once, past the intercept rules, the queue and the transactions.
void GameServer::Send(Player& player, const SFSMessage& message) {
  for (Session& session : sessions)
    if (session.player == &player) session.Write(message);
}

bool GameServer::IsOnline(const Player& player) const {
  return std::ranges::find(sessions, &player, &Session::player) != sessions.end();
}

Player& GameServer::LocalPlayer() {
  // The empty device id marks the player as prepared, for SignUp to adopt.
  if (!localPlayer) localPlayer = &standIn.store.CreatePlayer({});
  return *localPlayer;
}

void GameServer::Intercept(const QString& extension, const QString& command,
                           std::function<void(Delivery&)> change) {
  intercepts.push_back({extension, command, std::move(change)});
}

void GameServer::Alter(const QString& extension, const QString& command,
                       std::function<void(SFSObject&)> change) {
  Intercept(extension, command,
            [change = std::move(change)](Delivery& delivery) { change(delivery.params); });
}

void GameServer::Delay(const QString& extension, const QString& command, double seconds) {
  Intercept(extension, command, [seconds](Delivery& delivery) { delivery.delaySeconds = seconds; });
}

void GameServer::Drop(const QString& extension, const QString& command) {
  // The transactions are already taken when the rule runs, so they are dropped with the message.
  Intercept(extension, command, [](Delivery& delivery) { delivery.dropped = true; });
}

void GameServer::Intercept(SFSMessage::Action action, std::function<void(Delivery&)> change) {
  answerIntercepts.emplace_back(action, std::move(change));
}

void GameServer::CutLink() {
  for (Session& session : sessions) {
    // Leaves at once, because the disconnected handler is queued; that also keeps sessions from
    // being erased during this loop.
    Leave(session);
    session.Close();
  }
}

// Includes requests whose handler failed, in the order of arrival. The command must match exactly;
// unlike in Intercept, an empty one is no wildcard.
std::vector<SFSObject> GameServer::Received(const QString& extension, const QString& command) const {
  std::vector<SFSObject> found;
  for (const ReceivedRequest& request : requests)
    if (request.extension == extension && request.command == command) found.push_back(request.params);
  return found;
}

}  // namespace standin
