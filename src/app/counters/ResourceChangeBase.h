#pragma once

#include "app/resources/Resource.h"
#include "platform/runtime/Component.h"

// A counter that resource icons fly into.
class ResourceChangeBase : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual void Begin(const UserResource& start) = 0;
  // One icon has arrived.
  virtual void Progress(const UserResource& current, const UserResource& total) = 0;
  virtual void End(const UserResource& total) = 0;
};
