#pragma once

#include "app/counters/ResourceChangeHandler.h"
#include "app/resources/Resource.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Shared.h"

// A counter that resource icons fly into.
class ResourceChangeBase : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual void Begin(const UserResource& start) = 0;
  // One icon has arrived.
  virtual void Progress(const UserResource& current, const UserResource& total) = 0;
  virtual void End(const UserResource& total) = 0;

 protected:
  // What to show of the type's holding: a counter that gains fly into keeps the one before a gain until the
  // gain's flight begins, so that it never goes back down.
  int Shown(ResourceType type, int value) const {
    const auto before = receivesFlights ? Shared<ResourceChangeHandler>().BeforeGain(type) : std::nullopt;
    return before ? before->value : value;
  }

 private:
  friend class ResourceChangeAnimation;

  bool receivesFlights = false;
};
