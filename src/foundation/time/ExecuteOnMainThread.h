#pragma once

#include <functional>

#include "platform/runtime/Component.h"

// Runs what other threads hand it, in order, in the next frame. The first one made serves the whole app.
class ExecuteOnMainThread : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // From any thread.
  static void AddToQueue(std::function<void()> action);

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;
};
