#pragma once

#include "dice/score/PlayerScorePanel.h"

// Counts the running turn down on the bar of the seat whose turn it is. A pause does not stop it.
class GamePlayTimerManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(PlayerScorePanel, playerPanel)
  REF(PlayerScorePanel, rivalPanel)
  VALUE(QString, timeWarningclip, "time_warning")

  void InitTimer(int maxTime) { maxSeconds = maxTime; }
  // With no time left, TimeUp is raised before this returns.
  void StartTimer(double timeLeft, bool playerTurn);
  void StopTimer();
  // The time is up, and TimeUp is a frame away.
  bool HasRunOut() const { return countdown && countdown->left <= 0; }

  Event<> TimeUp;

 private:
  struct Countdown {
    double left;
    bool playerTurn;
    qint64 firstFrame;
    bool warned = false;
  };

  void OnCreated() override { RequestFrames(); }
  void OnDisabled() override { StopTimer(); }
  void OnFrame() override;
  void Step(double seconds);
  double WarningTime() const { return maxSeconds * 0.3; }
  PlayerScorePanel& CurrentPlayer() const { return countdown->playerTurn ? *playerPanel : *rivalPanel; }

  int maxSeconds = 0;
  std::optional<Countdown> countdown;
};
