#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Component.h"

// Frame time for turn timers, which the server does not stop while the app is paused.
class TimeManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // This frame's time; in the first frame after a pause, the pause too.
  static double DeltaTime();

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

 private:
  void OnPauseChanged(bool paused);

  double deltaTime = 0;
  double pausedDuration = 0;
  std::optional<Moment> pausedTime;
  bool initialized = false;
};
