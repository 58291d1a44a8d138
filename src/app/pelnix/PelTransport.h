/*
 * Declares both ends of a connection, client and server, and the small records that pass between
 * them. Outgoing data goes in as a PelBody, already JSON text; incoming packets come out as a
 * PacketPtr, through an event or as the answer inside Request. Clients and packets are held by
 * shared pointers, so a coroutine that takes them by value keeps them alive while it waits.
 */
#pragma once

#include <QStringList>
#include <map>

#include "app/pelnix/PelPacket.h"
#include "app/pelnix/RequestResult.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

// What a transport provides, and the records that it exchanges. The app ships no transport.
namespace Pelnix {

struct ClientHeader {
  const QString connectionId;
  const QString key;
  const QString value;
};

struct ConnectionData {
  static void Describe(auto& self, auto& member) { member("Id", self.id, Json::Presence::Required); }

  QString id;
};

struct Ping {
  static void Describe(auto& self, auto& member) {
    member("SendTime", self.sendTime, Json::Presence::Required);
  }

  // Starts as the time at which the record is made, so a new Ping is ready to send; reading one
  // from JSON replaces it.
  Moment sendTime = Clock::DeviceNow();
};

struct Pong {
  static void Describe(auto& self, auto& member) {
    member("ReceiveTime", self.receiveTime, Json::Presence::Required);
  }

  Moment receiveTime = Clock::DeviceNow();
};

class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void Information(const QString& message) = 0;
  virtual void Warning(const QString& message) = 0;
  virtual void Error(const QString& message) = 0;
};

// Any record, as the JSON text that a packet carries.
struct PelBody {
  // Not explicit, so that a record can be passed straight to Send or Response, as
  // RequiredBodyAttribute does with its error. The text is made here, and later changes to the
  // record do not reach it.
  template <class T>
  PelBody(const T& value) : json(Json::Write(value)) {}

  QString json;
};

class IPelClient : public Owner {
 public:
  virtual ~IPelClient() = default;

  virtual QString ConnectionId() const = 0;
  virtual bool IsConnected() const = 0;
  virtual double PingTime() const = 0;

  // The arguments are taken by value, because a coroutine may still need them after the caller's
  // temporaries are gone.
  virtual Async<bool> Connect(QString host, int port, double timeoutSeconds) = 0;
  virtual Task Send(PelBody body, QStringList routes) = 0;
  virtual Task Response(PelBody body, QString responseToId) = 0;
  virtual Async<double> Ping() = 0;
  virtual Task Disconnect() = 0;

  // Reads the answer as an envelope around T. A refusal by the service arrives as its error
  // member, not as an exception. A body of JSON null gives an envelope with neither result nor
  // error, and one of the wrong form throws Json::Unreadable.
  template <class T>
  Async<RequestResult<T>> Request(PelBody body, QStringList routes) {
    const PacketPtr answer = co_await Exchange(body, routes);
    co_return answer->GetBody<RequestResult<T>>();
  }

  Event<QString> Connected;
  Event<> Reconnecting;
  Event<> Disconnected;
  Event<PacketPtr> PacketReceived;
  Event<> PoorConnectionDetected;
  Event<> PoorConnectionFixed;

 protected:
  // Sends the body and gives the packet that answers it.
  virtual Async<PacketPtr> Exchange(PelBody body, QStringList routes) = 0;
};

using ClientPtr = std::shared_ptr<IPelClient>;

class IPelServer {
 public:
  virtual ~IPelServer() = default;

  virtual bool IsStarted() const = 0;
  // By connection id.
  virtual const std::map<QString, ClientPtr>& Clients() const = 0;

  virtual void Start(const QString& host, int port) = 0;
  virtual Task SendAll(PelBody body, QStringList routes) = 0;
  virtual Task SendToClient(QString connectionId, PelBody body, QStringList routes) = 0;
  virtual void Stop() = 0;

  Event<> Started;
  Event<> Stopped;
  Event<ClientPtr> ClientConnected;
  Event<ClientPtr, PacketPtr> ClientPacketReceived;
  Event<ClientPtr> ClientDisconnected;
};

}  // namespace Pelnix
