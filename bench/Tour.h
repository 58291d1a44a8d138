#pragma once

#include "DiceTable.h"
#include "app/scenes/SceneLoader.h"

// The ways through the app that the benchmark measures. Each begins and ends at the home page.
class Tour : public GameSession {
 public:
  using GameSession::GameSession;

  void StartAtMenu();

  void VisitPages();
  void PlayNormalGame();
  void PlayRealtimeMatch();
  void PlayDiceGrid();
  void OpenDialogs();
  void OpenLongLeaderboard();
  // The most frames that any of a few taps takes to change the picture of its control.
  int SlowestTap();
  // To a game and back.
  void SwitchSceneTwice();
  void Reload();

 private:
  void WaitForScene(SceneName scene);
  void PlayUntil(const QString& endPage);
  void ChooseBox();
  void ReturnHome();
  int FramesToAnswer(const QString& control);

  DiceTable table{*this};
};
