#pragma once

#include <QStringList>
#include <QTcpServer>
#include <functional>
#include <list>

#include "standin/core/Session.h"

namespace standin {

class Player;

class StandIn;

// The game server: the two zones, and the road of requests, replies and pushes.
class GameServer {
 public:
  struct ReceivedRequest {
    int playerId;
    QString extension;
    QString command;
    SFSObject params;
  };

  struct ReceivedLogin {
    QString zone;
    QString userName;
    SFSObject params;
  };

  // A reply or push on its way out.
  struct Delivery {
    SFSObject params;
    double delaySeconds = 0;  // later messages overtake it
    bool dropped = false;
    bool stalls = false;        // half of it goes, and after it nothing more on that link
    qint64 bytesPerSecond = 0;  // when set, it and all that follows on that link go at that rate
    bool repeats = false;       // at that rate, for as long as the link lasts, and nothing follows it
  };

  // How logins are treated from now on.
  struct Admission {
    QStringList refusedZones;
    bool restricted = false;  // a sign-up is answered with "limit exceed"
    bool banned = false;      // the login payload is only "failed"
    QString signupWarning;
    QString loginWarning;
  };

  static constexpr auto signupZone = "SignupZone";
  static constexpr auto gameZone = "GameZone";

  GameServer(StandIn& standIn, int port);

  int Port() const { return listener.serverPort(); }
  bool IsOnline(const Player& player) const;
  // Reaches the player if online, with any new "transactions". During a request it follows the reply.
  void Send(Player& player, const QString& extension, const SFSObject& params);
  // Writes a message of any kind to the player at once, unasked and untouched.
  void Send(Player& player, const SFSMessage& message);

  // Gives the player's sessions to another account, with its login payload, unasked.
  void HandOver(Player& player, Player& other);

  // The account last used. Before any, it is the one that the first sign-up will get, so a test can prepare
  // it.
  Player& LocalPlayer();

  // Each lasts until ClearIntercepts. An empty command stands for any, and serves "Signup" and "InitialData".
  void Intercept(const QString& extension, const QString& command, std::function<void(Delivery&)> change);
  void Alter(const QString& extension, const QString& command, std::function<void(SFSObject&)> change);
  void Delay(const QString& extension, const QString& command, double seconds);
  void Drop(const QString& extension, const QString& command);
  // The same for the answers to a handshake, a login or a logout, whose params are the message's own.
  void Intercept(SFSMessage::Action action, std::function<void(Delivery&)> change);
  void ClearIntercepts() {
    intercepts.clear();
    answerIntercepts.clear();
  }

  // Closes every client's socket without a word.
  void CutLink();

  // The fields of every such request so far, oldest first.
  std::vector<SFSObject> Received(const QString& extension, const QString& command) const;

  Admission admission;
  std::vector<ReceivedRequest> requests;
  std::vector<ReceivedLogin> logins;

 private:
  struct InterceptRule {
    QString extension;
    QString command;
    std::function<void(Delivery&)> change;
  };

  void Accept();
  void Serve(Session& session);
  void Receive(Session& session, const SFSMessage& message);
  void Login(Session& session, const SFSObject& params);
  void Admit(Session& session, const QString& zone, const QString& userName);
  void SignUp(Session& session, const QString& deviceId);
  void EnterGame(Session& session, Player& player);
  SFSObject InitialData(Player& player);
  void Leave(Session& session);
  void Dispatch(Session& session, const QString& extension, const SFSObject& params);
  void Deliver(Session& session, const QString& extension, SFSObject params);
  void Answer(Session& session, const SFSMessage& message);
  static void Write(Session& session, SFSMessage::Action action, const Delivery& delivery);

  StandIn& standIn;
  QTcpServer listener;
  std::list<Session> sessions;
  std::vector<InterceptRule> intercepts;
  std::vector<std::pair<SFSMessage::Action, std::function<void(Delivery&)>>> answerIntercepts;
  std::optional<std::vector<std::function<void()>>> afterReply;  // present while a request is handled
  bool serving = false;  // a read is being served, and saves the store when it ends
  Player* localPlayer = nullptr;
};

}  // namespace standin
