#pragma once

#include "app/pelnix/PelAttributes.h"

namespace Pelnix {

class IPelHandler {
 public:
  static constexpr QChar AddressSeparator = u'/';

  virtual ~IPelHandler() = default;

  static QString PackRoutes(const QStringList& routes) { return routes.join(AddressSeparator); }

  virtual QStringList ActionAddresses() const = 0;
  virtual Task Process(ClientPtr client, PacketPtr packet) = 0;
};

// What to do with a packet, and the tests that the packet must pass first.
struct PelAction {
  std::function<Task(ClientPtr, PacketPtr)> run;
  std::optional<PelRouteAttribute> route = {};
  std::optional<AccessLevelAttribute> access = {};
  std::optional<RequiredBodyAttribute> required = {};
};

// Hands each packet to the action and then the sub-handler of its route. Register all before the first
// packet.
class PelHandler : public IPelHandler, public Owner {
 public:
  // Only Create can make one: a constructor could not reach a subclass's declarations.
  class Key {
    friend PelHandler;
    explicit Key() = default;
  };

  explicit PelHandler(Key) {}

  template <std::derived_from<PelHandler> T = PelHandler, class... Args>
  static std::shared_ptr<T> Create(Args&&... arguments) {
    const auto handler = std::make_shared<T>(Key(), std::forward<Args>(arguments)...);
    static_cast<PelHandler&>(*handler).MapActions();
    return handler;
  }

  QStringList ActionAddresses() const override;
  Task Process(ClientPtr client, PacketPtr packet) override;

  // The prefix of every action's address; may be empty.
  virtual QString Name() const;
  virtual PelHandler& AddAction(const QString& address, const PelAction& action);
  // Under the route that the action declares, if it has one.
  virtual PelHandler& AddAction(const PelAction& action);
  // These routes get no prefix.
  virtual PelHandler& AddHandler(const std::shared_ptr<IPelHandler>& handler, const QStringList& routes);

 protected:
  virtual std::optional<PelRouteAttribute> DeclaredRoute() const { return std::nullopt; }
  virtual std::vector<PelAction> DeclaredActions() { return {}; }

  virtual void MapActions();
  virtual Async<bool> CanProcess(ClientPtr client, PacketPtr packet);
  virtual Task PreProcess(ClientPtr client, PacketPtr packet);

 private:
  Async<bool> PassesChecks(ClientPtr client, PacketPtr packet);

  std::map<QString, std::shared_ptr<IPelHandler>> handlerActions;
  std::map<QString, std::function<Task(ClientPtr, PacketPtr)>> actions;
  std::map<QString, AccessLevelAttribute> actionAccessLevelChecks;
  std::map<QString, RequiredBodyAttribute> actionRequiredBodyChecks;
  mutable std::optional<QString> name;
};

// A handler whose packets all carry a T, which its actions find in `message`.
template <class T>
class PelHandlerOf : public PelHandler {
 public:
  using PelHandler::PelHandler;

 protected:
  Task PreProcess(ClientPtr client, PacketPtr packet) override {
    message = packet->GetBody<T>();
    return PelHandler::PreProcess(client, packet);
  }

  T message{};
};

}  // namespace Pelnix
