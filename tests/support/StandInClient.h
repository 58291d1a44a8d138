#pragma once

#include <deque>

#include "platform/sfs/SmartFox.h"
#include "standin/StandIn.h"

// A bare client on a real socket, for testing the stand-in's extensions without the app.
// A wait that nothing answers throws.
class StandInClient : public Owner {
 public:
  explicit StandInClient(standin::StandIn& standIn);

  // The zone's first push, or {"errorCode": n} for a refusal.
  SFSObject Login(const QString& userName, const QString& password, const QString& zone);
  // The login payload.
  SFSObject Enter(const standin::Player& player);

  // Sends a request and gives its reply.
  SFSObject Ask(const QString& extension, const QString& command, const SFSObject& fields = {});
  void Send(const QString& extension, const QString& command, const SFSObject& fields = {});
  // Takes the oldest such message from the inbox, waiting for one if need be. The clock stands still
  // meanwhile.
  SFSObject Receive(const QString& extension, const QString& command);
  // Serves both ends of the socket until the condition holds.
  void Await(const std::function<bool()>& condition);

  struct Message {
    QString extension;
    SFSObject params;
  };

  SmartFox link;
  std::deque<Message> inbox;
  QString lostBecause;
};
