#pragma once

#include <QRandomGenerator>
#include <map>

#include "Journey.h"

// Base of the journeys in which chance plays the app. A seed always plays the same game:
// DORNEL_SEED chooses it, and DORNEL_STEPS the length.
class RandomPlay : public Journey {
 protected:
  using Delivery = standin::GameServer::Delivery;

  RandomPlay();
  ~RandomPlay() override;

  static int Steps(int byDefault);

  // A tap, drag or key and the wait after it. Throws when nothing on the screen leads on.
  void PlayStep();
  // Sees every reply and push on its way out, with the name of its extension.
  void InterceptAll(const std::function<void(const QString&, Delivery&)>& change);
  // The last step changed the screen, so a reload now would hide no dead end.
  bool IsMovingOn() const { return stepsOnThisScreen == 0; }

  int Below(int limit) { return chance.bounded(limit); }
  bool OneIn(int count) { return Below(count) == 0; }
  // For the log, which a failed test prints.
  void Note(const QString& action);

 private:
  void Prepare();
  void WatchForDeadEnd(const QList<QQuickItem*>& controls);
  QQuickItem* AwaitControl();
  QQuickItem* Choose(const QList<QQuickItem*>& controls);
  bool PlayDice();
  void TapControl(QQuickItem* control);
  QPointF AnyPlace();

  QRandomGenerator chance;
  int step = 0;
  std::map<QString, int> taps;
  std::map<QString, int> stepsInScene;
  QList<QQuickItem*> lastControls;
  int stepsOnThisScreen = 0;
  size_t fingerprint = 0;
};
