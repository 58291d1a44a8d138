/*
 * Animates a pool of pictures from one start time: Play draws each a random path and spin, and
 * OnFrame computes every position anew from the clock, so no error builds up between frames.
 */
#include "platform/ui/Burst.h"

#include <numbers>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Picture.h"

void Burst::Play() {
  while (std::ssize(particles) < count) {
    auto* picture = new Picture(this);
    picture->art = art;
    picture->setSize({particleSize, particleSize});
    picture->setVisible(false);
    particles.push_back({picture});
  }
  for (Particle& particle : particles) {
    const double angle = Random::Between(0, 2 * std::numbers::pi);
    particle.travel = QPointF(std::cos(angle), std::sin(angle)) * spread * Random::Between(0.4, 1);
    particle.spin = Random::Between(-270, 270);
  }
  startTime = Clock::Time();
  RequestFrames();
}

void Burst::Stop() {
  startTime.reset();
  for (const Particle& particle : particles) particle.picture->setVisible(false);
}

void Burst::OnEnabled() {
  if (playsOnEnable) Play();
}

void Burst::OnFrame() {
  if (!startTime) return;
  const double lives = (Clock::Time() - *startTime) / seconds;
  if (!loops && lives >= 1) return Stop();
  const QPointF origin((width() - particleSize) / 2, (height() - particleSize) / 2);
  for (int i = 0; const auto& [picture, travel, spin] : particles) {
    // When looping, the starts are spread over one life: with 14 particles, number 7 runs half a
    // life behind. At lives 0.2 its age is -0.3, and it stays hidden until its first turn.
    const double age = loops ? std::fmod(lives - static_cast<double>(i++) / count, 1) : lives;
    picture->setVisible(age >= 0);
    // Fast at first, then slowing: at age 0.5 it has gone 1 - 0.125 = 87.5% of its way.
    picture->setPosition(origin + travel * (1 - std::pow(1 - age, 3)) + QPointF(0, fall * age * age));
    picture->setRotation(spin * age);
    picture->setScale(std::min(age * 8, 1.2 - 0.7 * age));
    picture->setOpacity(std::min(1.0, 3 * (1 - age)));
  }
}
