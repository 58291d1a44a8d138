#pragma once

#include "platform/runtime/Component.h"

// Ticks once for each whole second of the device's clock: several times in one frame after a stall.
class TickTimerManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The newest one, which alone ticks.
  static TickTimerManager* Instance();

  // With the Unix second. Static, so that a listener never depends on the manager's life.
  static inline Event<qint64> SecondChange;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

 private:
  qint64 previousSecond = 0;
};
