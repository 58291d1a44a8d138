#pragma once

#include <QPointer>
#include <memory>

#include "platform/runtime/Scenes.h"
#include "platform/runtime/Shared.h"

class DiceGridGame;
class NormalGame;
class RealtimeGame;
class Tournament;

enum class SceneName { Awake, Menu, Game, Realtime, DiceGrid };

QString NameOf(SceneName sceneName);

// Switches the one feature scene above the root scene; use Shared<SceneLoader>().
// A switch asked for during another, or during a reload, is dropped.
class SceneLoader : public Owner {
 public:
  ~SceneLoader();

  Task LoadMenuScene(std::shared_ptr<Tournament> tournament, bool withUI);
  Task LoadGameScene(std::shared_ptr<NormalGame> normalGame, bool newGame);
  Task LoadDeckGridScene(std::shared_ptr<DiceGridGame> diceGridGame, bool newGame);
  // Loads beside the menu, which stays the active scene.
  Task LoadRealtime(std::shared_ptr<RealtimeGame> game);
  Task ChangeScene(SceneName sceneName, bool withUI, int delayMillisecond);
  // Starts the whole app again from the root scene.
  Task ReloadGame();

  Task UnloadScene(SceneName sceneName);
  Task UnloadScene(Scene* scene);
  Task LoadSceneAdditive(SceneName sceneName);
  // Names the scene that the next switch unloads.
  void SetActiveScene(SceneName sceneName);
  void ToggleBlockRaycast(bool isOn) const { RayCastBlockChanged.Raise(isOn); }

  bool IsBusy() const { return changingScene || reloading; }

  // With the scene, and whether the curtain shows.
  Event<SceneName, bool> SceneChanging;
  Event<SceneName, bool> SceneChanged;
  Event<Scene*> SceneLoaded;
  Event<QString> SceneUnloaded;
  Event<bool> RayCastBlockChanged;
  // A switch has ended in an error: what SceneChanging has covered must open again.
  Event<> SceneChangeFailed;

 private:
  Task Reload();

  QPointer<Scene> currentActiveScene;
  bool changingScene = false;
  bool reloading = false;
};
