#pragma once

#include "foundation/carousel/Carousel.h"

// Advances a carousel every few seconds, to and fro if it does not wrap. A press stops it until a drag ends.
class CarouselAutoScroll : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class Direction { Left, Right };
  Q_ENUM(Direction)

  // Both are needed, but Qt 6.4 cannot set `advance.delay` on an object with required properties.
  OPTIONAL_REF(Carousel, carousel)
  OPTIONAL_REF(CarouselInput, carouselInput)
  VALUE(bool, autoScroll, true)
  VALUE(double, delay, 3)
  VALUE(Direction, direction, Direction::Right)

  void EnableAutoScroll() { autoScroll = true; }
  void DisableAutoScroll() { autoScroll = false; }
  void ResetTimer() { timer = 0; }
  // Starts the step, and gives the banner that was selected before it.
  QQuickItem* GetNextItem();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  double timer = 0;
};
