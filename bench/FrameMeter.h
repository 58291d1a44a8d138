#pragma once

#include <QGuiApplication>

#include "platform/runtime/Owner.h"

// The application object. It draws every stepped frame, which the driver does not, and times it together with
// the taps and replies that came before it. The driver's own searching of the screen is left out.
class FrameMeter : public QGuiApplication, public Owner {
 public:
  struct Frame {
    double millis;
    QString during;
  };

  FrameMeter(int& argc, char** argv);

  // Plays, and gives the frames that were drawn outside the curtain, quickest first.
  std::vector<Frame> Record(const std::function<void()>& play);
  // Names what the frames from here on are spent on.
  static inline QString activity;

 private:
  bool notify(QObject* receiver, QEvent* event) override;
  void Enter();
  void Leave();
  void BeginFrame();
  void EndFrame();

  std::optional<std::vector<Frame>> frames;
  bool inFrame = false;
  int depth = 0;
  double enteredAt = 0;
  double spent = 0;
};
