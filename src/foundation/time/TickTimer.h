#pragma once

#include "platform/runtime/Component.h"

// A countdown in whole seconds on the shared tick. It goes on while it is hidden.
class TickTimer : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Takes its first step at once: a start at 10 reports 9, and a start at 1 finishes.
  void StartTimer(int startSeconds);
  int Seconds() const { return seconds; }

  // With the seconds left, while there are any.
  Event<int> SecondChange;
  Event<> Finish;

 private:
  void Step();

  int seconds = 0;
  Owner listening;
};
