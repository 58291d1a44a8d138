#pragma once

#include "platform/runtime/Component.h"

class Picture;

// A few small pictures that fly out from the item's centre and fade.
class Burst : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(QString, art, "effects/spark")
  VALUE(int, count, 14)
  VALUE(double, particleSize, 56)
  VALUE(double, spread, 260)
  // How far a particle drops in its life; negative rises.
  VALUE(double, fall, 60)
  VALUE(double, seconds, 0.8)
  // Goes on emitting until it is stopped.
  VALUE(bool, loops, false)
  // Plays each time it becomes visible.
  VALUE(bool, playsOnEnable, false)

  Q_INVOKABLE void Play();
  // Also clears the particles in flight.
  Q_INVOKABLE void Stop();
  bool IsPlaying() const { return startTime.has_value(); }

 private:
  struct Particle {
    Picture* picture;
    QPointF travel;
    double spin;
  };

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void OnFrame() override;

  std::vector<Particle> particles;
  std::optional<double> startTime;
};
