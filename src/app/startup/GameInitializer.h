#pragma once

#include "platform/runtime/Component.h"

// Keeps the screen on and hands the build's keys and addresses to the services that need them, before
// anything starts.
class GameInitializer : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnCreated() override;
};
