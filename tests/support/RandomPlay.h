#pragma once

#include <QRandomGenerator>
#include <map>

#include "Journey.h"

class DiceBoardController;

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
  // Something on screen that a tap would reach, rather than a blocker over all.
  static bool AnyLiveControl();

 private:
  void Prepare();
  void WatchForDeadEnd(const QList<QQuickItem*>& controls);
  QQuickItem* AwaitControl();
  QQuickItem* Choose(const QList<QQuickItem*>& controls);
  bool PlayDice();
  void WatchBoard(const DiceBoardController& board);
  void TapControl(QQuickItem* control);
  QPointF AnyPlace();
  void NotePlaces();

  QRandomGenerator chance;
  int step = 0;
  std::map<QString, int> taps;
  // Scenes, menu pages, dialogs and panels, with the steps that ended on them.
  std::map<QString, int> places;
  // How long each feature scene and dialog on screen has been there, and the longest of each kind.
  std::map<const QQuickItem*, int> ages;
  std::map<QString, int> longestStays;
  QList<QQuickItem*> lastControls;
  int stepsOnThisScreen = 0;
  size_t fingerprint = 0;
  size_t boardState = 0;
  int playsOnThisBoard = 0;
};
