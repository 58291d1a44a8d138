#pragma once

#include <functional>

#include "app/pelnix/PelTransport.h"

// What a handler declares about itself and about its actions.
namespace Pelnix {

struct PelRouteAttribute {
  QString name;
};

class IAccessLevel : public Owner {
 public:
  virtual ~IAccessLevel() = default;

  virtual Async<bool> CanProcess(ClientPtr client, PacketPtr packet) = 0;
};

// Lets a packet through only when a fresh instance of the access level agrees.
class AccessLevelAttribute : public Owner {
 public:
  template <class AccessLevelType>
  static AccessLevelAttribute Of() {
    static_assert(std::is_base_of_v<IAccessLevel, AccessLevelType>, "must derived from IAccessLevel!");
    return AccessLevelAttribute([] { return std::make_unique<AccessLevelType>(); });
  }

  Async<bool> CanAccess(ClientPtr client, PacketPtr packet) const;

 private:
  using Factory = std::function<std::unique_ptr<IAccessLevel>()>;

  explicit AccessLevelAttribute(Factory makeAccessLevel) : makeAccessLevel(std::move(makeAccessLevel)) {}

  Factory makeAccessLevel;
};

// Lets a packet through only when its body reads as the required type.
class RequiredBodyAttribute : public Owner {
 public:
  // The error, if one is given, answers every packet that is turned away.
  template <class RequiredType>
  static RequiredBodyAttribute Of(std::optional<Error> error = std::nullopt) {
    RequiredBodyAttribute attribute;
    attribute.fits = [](const IPelPacket& packet) { return packet.TryGetBody<RequiredType>().has_value(); };
    attribute.error = std::move(error);
    return attribute;
  }

  Async<bool> CanCastBody(ClientPtr client, PacketPtr packet) const;

 private:
  RequiredBodyAttribute() = default;

  std::function<bool(const IPelPacket&)> fits;
  std::optional<Error> error;
};

}  // namespace Pelnix
