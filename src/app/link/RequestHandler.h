#pragma once

#include <functional>
#include <map>

#include "platform/runtime/Event.h"
#include "platform/runtime/Shared.h"
#include "platform/sfs/SFSObject.h"

// Speaks to one extension of the game server. Each handler is Shared, and listed in
// app/startup/RequestHandlers.cpp so that the connection serves it.
class RequestHandler : public Owner {
 public:
  using Reader = std::function<void(const SFSObject& response)>;

  virtual ~RequestHandler() = default;

  virtual QString Name() const = 0;
  // An override calls this first and then registers its readers.
  virtual void Initialize();
  void GetRespond(const SFSObject& response);

  Event<SFSObject> SendRequest;

  // A "limit exceed" error reaches the readers. It refuses the request, unless the reply brought the
  // player goods: those are applied, so what they paid for is done and must not be offered again.
  static bool IsRefused(const SFSObject& response);

 protected:
  // Runs before the reply's reader, and may set `cancelCommand` to drop the reply.
  virtual void PreprocessCommand(const SFSObject&) {}
  // Begins a request in `sFSObject`; put its fields there and call Send without waiting in between.
  virtual void CreateCommand(const QString& command);
  virtual void Send();

  void AddReader(const QString& command, Reader reader) { commandMap[command] = std::move(reader); }

  template <class Self>
  void AddReader(const QString& command, void (Self::*reader)(const SFSObject&)) {
    AddReader(command, std::bind_front(reader, static_cast<Self*>(this)));
  }

  SFSObject sFSObject;
  bool cancelCommand = false;

 private:
  std::map<QString, Reader> commandMap;
};

// The keys whose values no log may show.
QStringList CredentialKeys();
QString MaskedDump(const SFSObject& object);
