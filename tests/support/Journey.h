#pragma once

#include "GameSession.h"
#include "Watch.h"
#include "app/localdata/LocalData.h"
#include "app/scenes/SceneLoader.h"

// Base of the tests that play the whole app. Prepare `standIn`, `player` and LocalData::Map(), then call
// StartAtMenu, or Launch for a first start. A complaint of the stand-in fails the test.
class Journey : public testing::Test, public GameSession {
 protected:
  using Driver::Run;

  Journey();
  ~Journey() override;

  // Launches with the terms accepted and the tutorial done, and waits for the menu.
  void StartAtMenu();
  // The same without the wait.
  void LaunchAsReturningPlayer();
  // Waits until the switch to that scene is over and the curtain is open.
  void WaitForScene(SceneName scene, double seconds = patience);
  // Taps the button with that caption in the message on top.
  void Answer(const QString& caption);

  standin::StandIn& standIn = Backend();
  // The account that the app signs up as.
  standin::Player& player = standIn.LocalPlayer();

  // Everything so far, oldest first. See Analytics.h for the form of an event.
  QStringList sounds;
  QStringList analytics;
  QStringList openedUrls;
};
