#pragma once

#include <functional>
#include <map>

#include "platform/runtime/Owner.h"
#include "standin/core/DiceSource.h"
#include "standin/core/Refusal.h"
#include "standin/core/Store.h"
#include "standin/core/Time.h"

namespace standin {

class StandIn;

// One command from a logged-in player. The reply is sent when the handler returns, with "Command" and the
// player's "transactions" added; a handler that throws (see RefuseUnless) answers with "error".
struct Request {
  Player& player;
  QString command;
  SFSObject params;
  SFSObject reply = {};
  bool wantsReply = true;
};

// The server's side of one request handler. Add a new one to the list in Extensions.cpp;
// UserExtension is a short example.
class Extension : public Owner {
 public:
  Extension(StandIn& standIn, const QString& name);
  virtual ~Extension() = default;

  const QString& Name() const { return name; }
  void Handle(Request& request);

  // Every extension exists by now: look up the others, subscribe to them, add web routes.
  virtual void Start() {}
  // The player is logging in; these become the payload's "common_data" and "user_data".
  virtual void FillInitialData(Player& /*player*/, SFSObject& /*commonData*/, SFSObject& /*userData*/) {}
  // The player has logged out or lost the link.
  virtual void PlayerLeft(Player& /*player*/) {}

  // What this extension keeps from run to run: for one player, and for all of them.
  SFSObject& State(Player& player) const { return player.extensionState[name]; }
  SFSObject& SharedState() const { return store.extensionState[name]; }

  // Reaches the player if online. During a request it follows the reply.
  void Push(Player& player, const QString& command, SFSObject params = {});

 protected:
  void On(const QString& command, std::function<void(Request&)> handler);

  template <class Self>
  void On(const QString& command, void (Self::*handler)(Request&)) {
    On(command, [this, handler](Request& request) { (static_cast<Self*>(this)->*handler)(request); });
  }

  StandIn& standIn;
  Catalogue& catalogue;
  Store& store;
  DiceSource& dice;

 private:
  QString name;
  std::map<QString, std::function<void(Request&)>> commands;
};

}  // namespace standin
